// The chapter table, the wipe choice, the chapter a step calls and the
// page redraw's plan, as pure data.
#include "viewer/chapter_table.h"
#include "viewer/lesson_screen_texts.h"
#include "viewer/page_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;
using viewer::Element;
using viewer::WipeKind;
using Id = state::ChapterId;

const viewer::ChapterRow& row(QStringView procedure)
{
    const viewer::ChapterRow* r = viewer::chapterRow(procedure);
    EXPECT_TRUE(r) << procedure.toString().toStdString();
    return *r;
}

constexpr auto N = WipeKind::None;
constexpr auto F = WipeKind::Forward;
constexpr auto B = WipeKind::Back;

struct WipeCase {
    int previous;
    int current;
    WipeKind wipe;
};

// The last page the stepping buttons send to a row: its hand-over, or the
// last page it takes going forward.
int lastServed(const viewer::ChapterRow& r)
{
    if (r.handOverPage != viewer::kNone)
        return r.handOverPage;
    return r.lastPageForward != viewer::kLastPage ? r.lastPageForward : r.lastPageBack;
}

// Every step onto every page a row serves, and one past either end, with
// the wipe its fields promise: inside the wipe range a step forward wipes
// forward and one back wipes back, but for the page its first content
// page reached forward, the page reached back without a wipe and the page
// it comes from without one; outside the range, and standing still, none.
// A chapter opened on a later page steps there from page 0.
std::vector<WipeCase> stepsOnto(const viewer::ChapterRow& r)
{
    const bool never = r.wipeFrom == viewer::kNone;
    const int from = never ? r.firstPage : r.wipeFrom;
    const int to = never ? lastServed(r) : std::min(r.wipeTo, lastServed(r));
    auto inside = [&](int page) { return !never && page >= r.wipeFrom && page <= r.wipeTo; };
    auto forward = [&](int previous, int page) {
        return !inside(page) || page == r.noForwardWipeOn || previous == r.noWipeComingFrom ? N : F;
    };
    auto back = [&](int previous, int page) {
        return !inside(page) || page == r.noBackWipeOnto || previous == r.noWipeComingFrom ? N : B;
    };
    std::vector<WipeCase> cases;
    for (int page = std::max(0, from - 1); page <= to + 1; ++page) {
        cases.push_back({page, page, N});
        if (page > 0)
            cases.push_back({page - 1, page, forward(page - 1, page)});
        cases.push_back({page + 1, page, back(page + 1, page)});
        if (page > 1)
            cases.push_back({0, page, forward(0, page)});
    }
    return cases;
}

const char* nameOf(WipeKind wipe) { return wipe == N ? "no wipe" : wipe == F ? "a wipe forward" : "a wipe back"; }

std::string stepName(const viewer::ChapterRow& r, int previous, int current)
{
    return r.procedure.toString().toStdString() + " " + std::to_string(previous) + "->" + std::to_string(current);
}

// Each chapter of the table, read from the table: whatever chapter is added
// to it is stepped through page by page.
TEST(ChapterTable, WipeOnEveryStepOfEveryChapter)
{
    const auto table = viewer::chapterTable();
    ASSERT_FALSE(table.empty());
    for (const viewer::ChapterRow& r : table)
        for (const WipeCase& c : stepsOnto(r)) {
            SCOPED_TRACE(stepName(r, c.previous, c.current));
            EXPECT_STREQ(nameOf(viewer::wipeFor(r, c.previous, c.current)), nameOf(c.wipe));
        }
}

// A summary drawn on the black template and the hand-over to the quiz keep
// the band as it is, whatever the wipe range says: read from the pages, not
// from the wipe's own fields.
TEST(ChapterTable, NoChapterWipesItsSummaryOrItsHandOver)
{
    for (const viewer::ChapterRow& r : viewer::chapterTable()) {
        if (r.summaryPage == viewer::kNone || r.summary != viewer::SummaryKind::Template)
            continue;
        for (const WipeCase& c : {WipeCase {r.summaryPage - 1, r.summaryPage, N},
                 WipeCase {r.summaryPage, r.handOverPage, N}, WipeCase {0, r.summaryPage, N}}) {
            SCOPED_TRACE(stepName(r, c.previous, c.current));
            EXPECT_STREQ(nameOf(viewer::wipeFor(r, c.previous, c.current)), nameOf(c.wipe));
        }
    }
}

// The chapters' own departures from the plain wipe, written out by hand:
// the cases above read the same fields that wipeFor reads, so they cannot
// tell whether a chapter sets a departure at all, or on the right page.
TEST(ChapterTable, TheChaptersOwnDeparturesFromThePlainWipe)
{
    struct Case {
        QStringView procedure;
        int previous;
        int current;
        WipeKind wipe;
    };
    const Case cases[] = {
        // Turning tools: its summary and hand-over wipe as well.
        {u"LessonTurningTools", 8, 9, F},
        {u"LessonTurningTools", 9, 10, F},
        // Milling: the first part wipes, except back onto page 9; the second never.
        {u"LessonMillingOne", 10, 9, N},
        {u"LessonMillingOne", 9, 10, F},
        {u"LessonMillingTwo", 10, 11, N},
        {u"LessonMillingTwo", 12, 11, N},
        // Drilling and reaming: the chapter opens on page 0 and wipes from there.
        {u"LessonDrilling", 1, 0, B},
        {u"LessonReaming", 1, 0, B},
        // The thread and fit chapters: a title on page 0, no Verder01 onto page 1.
        {u"LessonThreads", 0, 1, N},
        {u"LessonThreads", 2, 1, B},
        {u"LessonThreads", 1, 0, N},
        {u"LessonFasteners", 0, 1, N},
        {u"LessonTappingDieCutting", 0, 1, N},
        {u"LessonFitConcepts", 0, 1, N},
        // ISO: pages 1 to 18, none coming back from the table pages.
        {u"LessonIsoFits", 17, 18, F},
        {u"LessonIsoFits", 19, 18, N},
        {u"LessonIsoFits", 18, 19, N},
        {u"LessonIsoFits", 0, 1, N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            c.procedure.toString().toStdString() + " " + std::to_string(c.previous) + "->" + std::to_string(c.current));
        EXPECT_STREQ(nameOf(viewer::wipeFor(row(c.procedure), c.previous, c.current)), nameOf(c.wipe));
    }
}

TEST(ChapterTable, StepsCallTheChaptersOfTheirSubjectLessonAndPage)
{
    using viewer::Step;
    struct Case {
        state::ChapterId chapter;
        int page;
        Step step;
        std::vector<QString> procedures;
    };
    const Case cases[] = {
        {Id::TurningTools, 4, Step::Forward, {u"LessonTurningTools"_s}},
        {Id::Milling, 9, Step::Forward, {u"LessonMillingOne"_s}},
        {Id::Milling, 10, Step::Forward, {u"LessonMillingOne"_s, u"LessonMillingTwo"_s}},
        {Id::Milling, 9, Step::Back, {u"LessonMillingOne"_s}},
        {Id::Milling, 10, Step::Back, {u"LessonMillingTwo"_s}},
        {Id::Milling, 20, Step::Forward, {u"LessonMillingTwo"_s}},
        {Id::Milling, 21, Step::Forward, {}},
        {Id::Milling, 18, Step::Back, {}},
        {Id::Drilling, 5, Step::Forward, {u"LessonDrilling"_s}},
        {Id::Reaming, 5, Step::Back, {u"LessonReaming"_s}},
        {Id::ReamingDrillSizes, 5, Step::Forward, {}},
        {Id::TappingDieCutting, 30, Step::Forward, {u"LessonTappingDieCutting"_s}},
        {Id::IsoFits, 20, Step::Forward, {u"LessonIsoFits"_s}},
        {Id::FitConcepts, 2, Step::Forward, {u"LessonFitConcepts"_s}},
        {Id::IsoFitsTables, 1, Step::Forward, {}},
        {Id::None, 1, Step::Forward, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(int(c.chapter)) + " page " + std::to_string(c.page));
        std::vector<QString> got;
        for (const auto* r : viewer::chapterCalls(c.chapter, c.page, c.step))
            got.push_back(r->procedure.toString());
        EXPECT_EQ(got, c.procedures);
    }
}

TEST(ChapterTable, EveryChapterHandsOverToItsOwnTopicRightAfterItsSummary)
{
    std::vector<int> topics;
    for (const viewer::ChapterRow& r : viewer::chapterTable()) {
        SCOPED_TRACE(r.procedure.toString().toStdString());
        if (r.handOverPage == viewer::kNone)
            continue;
        EXPECT_EQ(r.handOverPage, r.summaryPage + 1);
        if (r.wipeTo != viewer::kLastPage)
            EXPECT_LT(r.wipeTo, r.summaryPage);
        topics.push_back(state::topicNumber(r.topic));
    }
    std::sort(topics.begin(), topics.end());
    // Topics 2 and 3 (cutting speed, Vdn) belong to the speed screen.
    EXPECT_EQ(topics, (std::vector<int> {1, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(PageRedraw, ElementsAtTheEdgesOfEveryRange)
{
    using E = Element;
    const E C = E::Chapter;
    struct Case {
        state::ChapterId chapter;
        int page;
        std::vector<Element> elements;
    };
    const Case cases[] = {
        {Id::Milling, 9, {E::ThreeToolPageFrame, C}},
        {Id::Milling, 10, {E::MillingHolderLegend, C}},
        {Id::Milling, 16, {E::MillingHolderLegend, C}},
        {Id::Milling, 17, {C}},
        {Id::Milling, 18, {}},
        {Id::Threads, 0, {C, E::ButtonPanel}},
        {Id::Threads, 12, {C, E::ButtonPanel, E::Bars, E::SketchBoxA, E::ThreadLegendBox}},
        {Id::Threads, 13,
            {C, E::ButtonPanel, E::Bars, E::SketchBoxB, E::ThreadLegendBox, E::PageMetricThreadTable,
                E::ThreadLookupMarks}},
        {Id::Threads, 23,
            {C, E::ButtonPanel, E::Bars, E::SketchBoxB, E::ThreadLegendBox, E::PageMetricThreadTable,
                E::ThreadLookupMarks}},
        {Id::Threads, 27,
            {C, E::ButtonPanel, E::Bars, E::SketchBoxB, E::ThreadLegendBox, E::PageTrapezoidalThreadTable}},
        {Id::Threads, 31,
            {C, E::ButtonPanel, E::Bars, E::SketchBoxB, E::ThreadLegendBox, E::PageTrapezoidalThreadTable}},
        {Id::Threads, 32, {C, E::ButtonPanel}},
        {Id::Fasteners, 0, {C, E::ButtonPanel, E::FastenerColumnMarks}},
        {Id::Fasteners, 4, {C, E::ButtonPanel, E::Bars, E::BoltLegendBox, E::FastenerColumnMarks}},
        {Id::Fasteners, 5, {C, E::ButtonPanel, E::Bars, E::BoltLegendBox, E::PageHexBoltTable, E::FastenerColumnMarks}},
        {Id::Fasteners, 17,
            {C, E::ButtonPanel, E::Bars, E::BoltLegendBox, E::PageHexBoltTable, E::FastenerColumnMarks}},
        {Id::Fasteners, 21,
            {C, E::ButtonPanel, E::Bars, E::BoltLegendBox, E::PageSocketScrewTable, E::FastenerColumnMarks}},
        {Id::Fasteners, 27, {C, E::ButtonPanel, E::Bars, E::BoltLegendBox, E::FastenerColumnMarks}},
        {Id::Fasteners, 28, {C, E::ButtonPanel, E::FastenerColumnMarks}},
        {Id::TappingDieCutting, 5, {C, E::ButtonPanel, E::Bars, E::PageTapDrillTable}},
        {Id::TappingDieCutting, 9, {C, E::ButtonPanel, E::Bars, E::PageTapDrillTable}},
        {Id::TappingDieCutting, 11, {C, E::ButtonPanel, E::Bars, E::TapSetBoxes}},
        {Id::TappingDieCutting, 24, {C, E::ButtonPanel, E::Bars, E::TapFormulaBox, E::PageMetricThreadTable}},
        {Id::TappingDieCutting, 29, {C, E::ButtonPanel, E::Bars, E::TapFormulaBox, E::PageMetricThreadTable}},
        {Id::FitConcepts, 0, {E::ButtonPanel, C}},
        {Id::FitConcepts, 9, {E::ButtonPanel, E::Bars, C, E::ToleranceNote}},
        {Id::FitConcepts, 15, {E::ButtonPanel, E::Bars, C, E::GeneralToleranceNote}},
        {Id::FitConcepts, 32, {E::ButtonPanel, E::Bars, C, E::GeneralToleranceNote}},
        {Id::IsoFits, 18, {E::ButtonPanel, E::Bars, E::IsoSketchBox, E::IsoDesignationBox, C}},
        {Id::IsoFits, 19, {E::ButtonPanel, E::IsoRightPanel, E::IsoBars, E::PageIsoFitsTable, C}},
        {Id::IsoFits, 20,
            {E::ButtonPanel, E::IsoRightPanel, E::IsoBars, E::PageIsoFitsTable, E::IsoHeaderFrame, E::IsoDesignationBox,
                C}},
        {Id::IsoFitsTables, 0, {E::ShaftTableFirst, E::IsoBars, E::PageIsoFitsTable, E::IsoLookupExample}},
        {Id::None, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(int(c.chapter)) + " page " + std::to_string(c.page));
        std::vector<Element> got;
        for (const auto& step : viewer::redrawPlan(c.chapter, c.page))
            got.push_back(step.element);
        EXPECT_EQ(got, c.elements);
    }
}

} // namespace
