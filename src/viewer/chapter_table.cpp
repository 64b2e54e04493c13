#include "viewer/chapter_table.h"

#include <array>

namespace viewer {

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;
constexpr int kAllThreePictures = FirstPictureBit | SecondPictureBit | ThirdPictureBit;

constexpr std::array<ChapterRow, 10> kChapters {{
    {
        .procedure = u"LessonTurningTools",
        .subject = Sb::Turning,
        .chapter = Id::TurningTools,
        .summaryPage = 9,
        .handOverPage = 10,
        .topic = T::TurningTools,
        .wipeFrom = 0,
        .wipeTo = kLastPage,
        .leaveLine1 = u"Je hebt nog niet alles over beitels gelezen",
        .leaveTitle = u"STOPPEN MET BEITELS?",
        .summary = SummaryKind::OwnPage,
        .handOver = HandOverKind::HidePanels,
        .resetToolPanels = true,
    },
    {
        .procedure = u"LessonMillingOne",
        .subject = Sb::Milling,
        .chapter = Id::Milling,
        .lastPageForward = 10,
        .lastPageBack = 9,
        .topic = T::Milling,
        .wipeFrom = 0,
        .wipeTo = kLastPage,
        .noBackWipeOnto = 9,
        .leaveLine1 = u"Je hebt nog niet alles over frezen gelezen",
        .leaveTitle = u"STOPPEN MET FREZEN?",
        .summaryHeadingX = 1000,
        .summaryPanelColour = 8,
        .resetToolPanels = true,
    },
    {
        .procedure = u"LessonMillingTwo",
        .subject = Sb::Milling,
        .chapter = Id::Milling,
        .firstPage = 10,
        .lastPageForward = 20,
        .lastPageBack = 17,
        .summaryPage = 17,
        .handOverPage = 18,
        .topic = T::Milling,
        .leaveLine1 = u"Je hebt nog niet alles over frezen gelezen",
        .leaveTitle = u"STOPPEN MET FREZEN?",
        .summaryHeading = u"Soorten frezen - Autolock - Tegenlopend frezen.",
        .summaryHeadingX = 1000,
        .summaryPanelColour = 8,
        .summaryHides = FirstPictureBit,
    },
    {
        .procedure = u"LessonDrilling",
        .subject = Sb::DrillingReaming,
        .chapter = Id::Drilling,
        .summaryPage = 16,
        .handOverPage = 17,
        .topic = T::Drilling,
        .wipeFrom = 0,
        .wipeTo = 15,
        .noForwardWipeOn = 0,
        .leaveLine1 = u"Je hebt nog niet alles over boren gelezen",
        .leaveTitle = u"STOPPEN MET BOREN?",
        .summaryHeading = u"Soorten boren :  Centerboor Verzinkboor Penboor Trappenboor.",
        .summaryPanelColour = 8,
        .summaryHides = FirstPictureBit | SecondPictureBit,
    },
    {
        .procedure = u"LessonReaming",
        .subject = Sb::DrillingReaming,
        .chapter = Id::Reaming,
        .summaryPage = 21,
        .handOverPage = 22,
        .topic = T::Reaming,
        .wipeFrom = 0,
        .wipeTo = 20,
        .noForwardWipeOn = 0,
        .leaveLine1 = u"Je hebt nog niet alles over ruimen gelezen",
        .leaveTitle = u"STOPPEN MET BOREN?",
        .summaryHeading = u"Ruimen",
        .summaryPanelColour = 8,
        .summaryHides = FirstPictureBit | SecondPictureBit,
    },
    {
        .procedure = u"LessonThreads",
        .subject = Sb::Threads,
        .chapter = Id::Threads,
        .summaryPage = 32,
        .handOverPage = 33,
        .topic = T::Threads,
        .wipeFrom = 1,
        .wipeTo = 31,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over schroefdraad gelezen",
        .leaveTitle = u"STOPPEN MET SCHROEFDRAAD?",
        .summaryHeading = u"Schroefdraad.",
        .summaryHides = kAllThreePictures,
    },
    {
        .procedure = u"LessonFasteners",
        .subject = Sb::Threads,
        .chapter = Id::Fasteners,
        .summaryPage = 28,
        .handOverPage = 29,
        .topic = T::Fasteners,
        .wipeFrom = 1,
        .wipeTo = 27,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over bevestigings-",
        .leaveLine2 = u"artikelen gelezen.",
        .leaveTitle = u"STOPPEN MET BEVESTIGINGSARTIKELEN?",
        .summaryHeading = u"Bevestigingsartikelen.",
        .summaryHides = kAllThreePictures,
    },
    {
        .procedure = u"LessonTappingDieCutting",
        .subject = Sb::Threads,
        .chapter = Id::TappingDieCutting,
        .summaryPage = 33,
        .handOverPage = 34,
        .topic = T::TappingDieCutting,
        .wipeFrom = 1,
        .wipeTo = 32,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over tappen en snijden",
        .leaveLine2 = u"gelezen.",
        .leaveTitle = u"STOPPEN MET TAPPEN en SNIJDEN?",
        .summaryHeading = u"Tappen en Snijden.",
        .summaryHides = kAllThreePictures,
    },
    {
        .procedure = u"LessonIsoFits",
        .subject = Sb::Fits,
        .chapter = Id::IsoFits,
        .summaryPage = 38,
        .handOverPage = 39,
        .topic = T::IsoFits,
        .wipeFrom = 1,
        .wipeTo = 18,
        .noForwardWipeOn = 1,
        .noWipeComingFrom = 19,
        .leaveLine1 = u"Je hebt nog niet alles over passingen gelezen",
        .leaveTitle = u"STOPPEN MET PASSINGEN?",
        .summaryHeading = u"ISO - Passingstelsel",
        .summaryHides = kAllThreePictures,
        .fontAndInkFirst = true,
        .boxFillPage = 19,
        .boxSweepFrom = 20,
        .boxSweepTo = 37,
    },
    {
        .procedure = u"LessonFitConcepts",
        .subject = Sb::Fits,
        .chapter = Id::FitConcepts,
        .summaryPage = 46,
        .handOverPage = 47,
        .topic = T::FitConcepts,
        .wipeFrom = 1,
        .wipeTo = 45,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over maatbegrippen gelezen.",
        .leaveTitle = u"STOPPEN MET MAATBEGRIPPEN?",
        .summaryHeading = u"Passingen.",
        .summaryHides = kAllThreePictures,
    },
}};

// The cutting-speed screen's two lessons: found by procedure or chapter,
// never by a lesson-screen step. Their summaries are ordinary pages, their
// help and leave question the screen's own.
constexpr std::array<ChapterRow, 2> kSpeedChapters {{
    {
        .procedure = u"LessonCuttingSpeed",
        .subject = Sb::Turning,
        .chapter = Id::CuttingSpeedLesson,
        .summaryPage = 15,
        .handOverPage = 16,
        .topic = T::CuttingSpeed,
        .wipeFrom = 0,
        .wipeTo = kLastPage,
        .summary = SummaryKind::OwnPage,
        .summaryHeadingX = 0,
        .summaryPanelColour = 0,
        .handOver = HandOverKind::Resume,
        .wipeStyle = WipeStyle::SpeedPanel,
        .textInk = 0,
    },
    {
        .procedure = u"LessonVdnDiagram",
        .subject = Sb::Turning,
        .chapter = Id::VdnLesson,
        .summaryPage = 16,
        .handOverPage = 17,
        .topic = T::VdnDiagram,
        .wipeFrom = 0,
        .wipeTo = kLastPage,
        .noForwardWipeOn = 1,
        .summary = SummaryKind::OwnPage,
        .summaryHeadingX = 0,
        .summaryPanelColour = 0,
        .handOver = HandOverKind::Resume,
        .wipeStyle = WipeStyle::VdnPanel,
        .textInk = 11,
        .resumePage = 5,
    },
}};

} // namespace

std::span<const ChapterRow> chapterTable() { return kChapters; }

const ChapterRow* chapterRow(QStringView procedure)
{
    for (const ChapterRow& r : kChapters)
        if (r.procedure == procedure)
            return &r;
    for (const ChapterRow& r : kSpeedChapters)
        if (r.procedure == procedure)
            return &r;
    return nullptr;
}

const ChapterRow* speedChapterRow(state::ChapterId chapter)
{
    for (const ChapterRow& r : kSpeedChapters)
        if (r.chapter == chapter)
            return &r;
    return nullptr;
}

std::vector<const ChapterRow*> chapterRows(state::ChapterId chapter)
{
    std::vector<const ChapterRow*> rows;
    for (const ChapterRow& r : kChapters)
        if (chapter != state::ChapterId::None && r.chapter == chapter)
            rows.push_back(&r);
    return rows;
}

const ChapterRow* chapterOf(state::ChapterId chapter)
{
    const std::vector<const ChapterRow*> rows = chapterRows(chapter);
    // The last one: milling's second chapter holds its summary.
    return rows.empty() ? nullptr : rows.back();
}

std::vector<const ChapterRow*> chapterCalls(state::ChapterId chapter, int page, Step step)
{
    std::vector<const ChapterRow*> calls;
    for (const ChapterRow* r : chapterRows(chapter)) {
        const int last = step == Step::Forward ? r->lastPageForward : r->lastPageBack;
        if (page >= r->firstPage && page <= last)
            calls.push_back(r);
    }
    return calls;
}

WipeKind wipeFor(const ChapterRow& row, int previousPage, int currentPage)
{
    if (row.wipeFrom == kNone || currentPage < row.wipeFrom || currentPage > row.wipeTo)
        return WipeKind::None;
    if (row.noWipeComingFrom != kNone && previousPage == row.noWipeComingFrom)
        return WipeKind::None;
    if (previousPage > currentPage)
        return currentPage == row.noBackWipeOnto ? WipeKind::None : WipeKind::Back;
    if (previousPage != currentPage && currentPage != row.noForwardWipeOn)
        return WipeKind::Forward;
    return WipeKind::None;
}

} // namespace viewer
