#pragma once
// The lesson screen's own texts: its button captions, the message at the
// beginning of a chapter, the question of "Vorige Menu" and the line under
// a summary's heading.
#include "viewer/chapter_table.h"

#include "ui/printed_text.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace viewer::texts {

inline constexpr QStringView kShowCarbide = u"toon Hardmet.";

inline constexpr QStringView kSummaryIntro = u"De belangrijkste onderwerpen staan hier nog eens op het scherm.";

// The question "Vorige Menu" asks in a chapter: its line or two lines, then
// the fixed part, joined by carriage return and line feed.
QString leaveQuestion(const ChapterRow& row);

// Every text the lesson screen prints, with its box.
std::vector<ui::PrintedText> printedTexts();

} // namespace viewer::texts
