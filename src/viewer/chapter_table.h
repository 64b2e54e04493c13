#pragma once
// The chapter table: every chapter of the lesson screen and of the
// cutting-speed screen as a row of data: which subject and chapter it
// serves, its pages, its quiz topic, where it wipes the text band, the
// question "Vorige Menu" asks in it and the heading of its summary page,
// with the chapters' departures from the common frame as fields. Each
// chapter keeps its own row beside its page tables, where its pages'
// numbers are written once, and registers it: a lesson-screen chapter
// with its pages record (viewer/chapter_pages.h), the cutting-speed
// screen's two lessons with addSpeedChapterRow.
#include "state/keys.h"

#include <QStringView>

#include <climits>
#include <functional>
#include <span>
#include <vector>

namespace viewer {

inline constexpr int kNone = -1;
inline constexpr int kLastPage = INT_MAX;

// Bits of the picture boxes a summary page hides.
enum PictureBits { FirstPictureBit = 1, SecondPictureBit = 2, ThirdPictureBit = 4 };

enum class SummaryKind {
    Template, // black screen, heading, the key points
    OwnPage, // the chapter draws its summary as an ordinary page
};

enum class HandOverKind {
    ClearScreen, // the screen is cleared and "Terug" enabled
    HidePanels, // the tool panels are hidden; screen and "Terug" stay
    Resume, // the screen stays; its cursor waits on the row's resumePage
};

// How the host wipes on a step: the lesson screen's text band, or the
// cutting-speed screen's panel in the cutting-speed or the Vdn lesson's way.
enum class WipeStyle { TextBand, SpeedPanel, VdnPanel };

// A row's fields are set by name; a field left out keeps the default below,
// which is what most chapters of the lesson screen have.
struct ChapterRow {
    QStringView procedure = {}; // the chapter's class registers under this name
    state::Subject subject = state::Subject::None;
    state::ChapterId chapter = state::ChapterId::None; // the session's chapter it serves
    // The pages the stepping buttons send to this chapter.
    int firstPage = 0;
    int lastPageForward = kLastPage;
    int lastPageBack = kLastPage;
    int summaryPage = kNone; // kNone: no summary of its own
    int handOverPage = kNone; // kNone: no hand-over of its own
    state::QuizTopic topic = state::QuizTopic::None; // the quiz of the hand-over
    // The text band is wiped on pages wipeFrom to wipeTo (kNone: never).
    int wipeFrom = kNone;
    int wipeTo = kNone;
    int noForwardWipeOn = kNone; // the first content page: reached forward, no wipe
    int noBackWipeOnto = kNone; // reached back, no wipe
    int noWipeComingFrom = kNone; // reached from this page, no wipe
    // The question of "Vorige Menu": one or two lines naming the chapter.
    QStringView leaveLine1 = {};
    QStringView leaveLine2 = {};
    QStringView leaveTitle = {};
    SummaryKind summary = SummaryKind::Template;
    QStringView summaryHeading = {};
    double summaryHeadingX = 250;
    int summaryPanelColour = 7;
    int summaryHides = 0; // PictureBits
    HandOverKind handOver = HandOverKind::ClearScreen;
    bool resetToolPanels = false; // the blinking timer off and the panel colours back, on every call
    bool fontAndInkFirst = false; // every call starts at 12 points and black ink, wherever it prints
    // The ISO chapter's right-hand box: filled white on arriving at
    // boxFillPage, swept on arriving at boxSweepFrom to boxSweepTo.
    int boxFillPage = kNone;
    int boxSweepFrom = kNone;
    int boxSweepTo = kNone;
    WipeStyle wipeStyle = WipeStyle::TextBand;
    // kNone: in the wipe range the text set-up of the band. Otherwise every
    // call sets 12 points and this ink after the wipe, and no position.
    int textInk = kNone;
    // HandOverKind::Resume: the page the cursor waits on after the quiz.
    int resumePage = 0;
};

// The rows of the lesson screen's chapters, in the order their pages
// records were registered (the order of the subjects).
std::vector<std::reference_wrapper<const ChapterRow>> chapterTable();
// Registers the row of a lesson of the cutting-speed screen, replacing a row
// registered before under the same procedure.
void addSpeedChapterRow(const ChapterRow& row);
// The row of a chapter procedure, or null.
const ChapterRow* chapterRow(QStringView procedure);
// The row of the cutting-speed screen's lesson (the cutting-speed or the
// Vdn lesson), or null. These rows serve no lesson-screen step.
const ChapterRow* speedChapterRow(state::ChapterId chapter);
// The chapter whose leave question and hand-over serve `chapter`, or null;
// for milling the second milling chapter.
const ChapterRow* chapterOf(state::ChapterId chapter);
// The rows of the lesson screen that serve `chapter`, in table order (two
// for milling).
std::vector<const ChapterRow*> chapterRows(state::ChapterId chapter);

enum class Step { Forward, Back };

// The chapter procedures a step onto `page` calls, in order: none outside
// the table, two going forward onto milling page 10.
std::vector<const ChapterRow*> chapterCalls(state::ChapterId chapter, int page, Step step);

// The wipe a chapter call makes.
enum class WipeKind { None, Forward, Back };
WipeKind wipeFor(const ChapterRow& row, int previousPage, int currentPage);

} // namespace viewer
