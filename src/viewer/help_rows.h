#pragma once
// Building blocks of the help tables: short constexpr constructors so that
// each chapter's table (beside the chapter in src/lessons) reads as a list
// of pages, and the summary page that every chapter but turning tools
// shares (its words are in viewer/page_help_texts.h).
#include "viewer/page_help_texts.h"

#include <array>
#include <initializer_list>
#include <span>

namespace viewer::help {

using Lines = std::initializer_list<const char16_t*>;

constexpr std::array<const char16_t*, kMaxHelpLines> lineArray(Lines lines)
{
    // A text longer than a message box holds does not compile.
    if (lines.size() > std::size_t(kMaxHelpLines))
        throw "a help text has more lines than a message box holds";
    std::array<const char16_t*, kMaxHelpLines> out {};
    std::size_t i = 0;
    for (const char16_t* line : lines)
        out[i++] = line;
    return out;
}

// The row of one page.
constexpr HelpRow page(int number, const char16_t* title, Lines lines)
{
    return HelpRow {number, number, HelpCondition::None, 0, title, lineArray(lines)};
}

// The row of a range of pages.
constexpr HelpRow pages(int first, int last, const char16_t* title, Lines lines)
{
    return HelpRow {first, last, HelpCondition::None, 0, title, lineArray(lines)};
}

// One of the rows of a page that depends on the screen's state.
constexpr HelpRow pageIf(int number, HelpCondition condition, int value, const char16_t* title, Lines lines)
{
    return HelpRow {number, number, condition, value, title, lineArray(lines)};
}

// A row without a message: the press does nothing, or only its effect.
constexpr HelpRow noMessage(int number, HelpCondition condition, int value, HelpEffect effect = HelpEffect::None)
{
    return HelpRow {number, number, condition, value, nullptr, {}, false, effect};
}

constexpr HelpRow withEffect(HelpRow row, HelpEffect effect)
{
    row.effect = effect;
    return row;
}

constexpr HelpRow withTrailingBreak(HelpRow row)
{
    row.trailingBreak = true;
    return row;
}

// The summary page of a chapter: title "Toets." and the shared text.
constexpr HelpRow summaryPage(int number)
{
    HelpRow row {number, number, HelpCondition::None, 0, kSummaryHelpTitle, {}};
    std::size_t i = 0;
    for (const char16_t* line : kSummaryHelpLines)
        row.lines[i++] = line;
    return row;
}

} // namespace viewer::help
