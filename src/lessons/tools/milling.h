#pragma once
// The chapter "Soorten FREZEN." of subject 2, drawn by two chapters.
// LessonMillingOne: pages 0 to 9 present the end mill, the slot mill and the
// shell mill in the three tool panels, each page putting its cutter's panel
// into the version its text talks about; page 10 clears the panels away.
// LessonMillingTwo: pages 10 to 16 on the Autolock holder and on
// conventional and climb milling, with an animation of each method, the
// summary page 17 and the hand-over to quiz topic 4 on page 18.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"
#include "viewer/print_lines.h"

#include "ui/printed_text.h"

#include <QStringView>

#include <span>
#include <vector>

namespace lessons {

// --- pages 0 to 9 ---

struct MillingBandPage {
    QStringView heading; // empty: none, the text starts at y 5200
    std::span<const viewer::TextLine> lines;
};
inline constexpr int kMillingBandPages = 10;
const MillingBandPage& millingBandPage(int page);

class LessonMillingOne : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override { return kMillingBandPages - 1; }

private:
    void putCutterInPageVersion(viewer::PageContext& ctx);
    void restorePanels(viewer::PageContext& ctx);
    void clearPanels(viewer::PageContext& ctx);
};

// --- pages 10 to 18 ---

struct MillingColumnPage {
    QStringView heading;
    std::span<const viewer::TextLine> lines;
    // Page 12: the lines from this index on start at y kSpannerTextY, under
    // the spanner picture; -1 for the other pages.
    int belowSpannerFrom = -1;
};
inline constexpr int kFirstColumnPage = kMillingBandPages;
inline constexpr int kLastColumnPage = 16;
inline constexpr int kMillingSummaryPage = kLastColumnPage + 1;
const MillingColumnPage& millingColumnPage(int page);

// The two chapters' rows of the chapter table (viewer/chapter_table.h),
// their pages taken from the constants above: the first runs on into the
// second, which holds the summary and hands over to the quiz.
std::span<const viewer::ChapterRow> millingTableRows();

struct MillingSummaryItem {
    QStringView keyWord;
    std::span<const QStringView> lines;
};
std::span<const MillingSummaryItem> millingSummaryItems();
// The verdict beside the pictures of pages 13 to 16.
QStringView millingVerdictRight();
QStringView millingVerdictWrong();

// The legend under the picture of pages 10 to 17: the colours of the
// holder's parts (10 to 12) or of the milling run (13 to 17) and what they
// stand for; other pages get its fixed part only.
void MillingHolderLegend(ui::Canvas& c, int page);
// Its five labels for a page, empty outside 10 to 17.
std::span<const QStringView> millingLegendLabels(int page);

// The text column of pages 10 to 16 and where its text may go.
inline constexpr double kColumnLeft = 3815;
inline constexpr double kColumnTextX = 4000;
inline constexpr double kColumnRight = 9700;
inline constexpr double kColumnBottom = 5085;
inline constexpr double kColumnHeadingX = 4500;
inline constexpr double kColumnHeadingY = 150;
inline constexpr double kSpannerTextY = 3250;
inline constexpr double kSpannerFrameTop = 1330;

// The milling animation: 20 passes of the three cutter frames, the workpiece
// 15 twips further down after each frame, a pause after each.
inline constexpr int kMillingPasses = 20;
inline constexpr double kMillingFrameStep = 15;
inline constexpr double kMillingFramePause = 0.05;

// Every heading and line the chapter prints, with the room it has.
std::vector<ui::PrintedText> millingPrintedTexts();

class LessonMillingTwo : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override { return kMillingSummaryPage; }
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

private:
    void textArea(ui::Canvas& c);
    void printColumnPage(viewer::PageContext& ctx, int page);
    struct ArrivalSteps; // what a page restores or prepares on its arrival
    void arrive(viewer::PageContext& ctx);
    void spannerPicture(viewer::PageContext& ctx);
    void animate(viewer::PageContext& ctx, bool climb);
    void verdict(viewer::PageContext& ctx, int page);
    void summaryItems(viewer::PageContext& ctx);
};

// The two milling chapters' redraw plan and page help, registered by registerChapters.
viewer::ChapterPages millingPages();
std::span<const viewer::HelpRow> millingHelpRows(); // milling_help_texts.cpp

} // namespace lessons
