#pragma once
// The chapter "Soorten BEITELS." of subject 1: the knife, facing and
// parting tools in the three tool panels, the text of each page in the band
// under them, a summary page of its own and the hand-over to quiz topic 1
// with the panels hidden. Pages 2 to 4 make their tool's panel blink; pages
// 5 and 6 switch every panel to high-speed steel or carbide first. The
// first drawing of page 0 after the sub-menu opened the chapter puts the
// page's text on the clipboard.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"

#include "ui/palette.h"
#include "ui/printed_text.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>
#include <vector>

namespace lessons {

// A piece of printed text: it stays on the line or ends it. A piece that
// starts a line may first add a gap to y and take its own x; any piece may
// take its own x (the summary's columns).
struct TextPiece {
    QStringView text;
    bool endsLine = true;
    int ink = 0; // palette number
    bool italic = false; // the quoted button names
    double gap = 0; // added to y before the piece
    double x = -1; // -1: at the line's start 100, else where the last piece ended
};

struct TurningPage {
    QStringView heading; // empty: none
    std::span<const TextPiece> pieces;
    bool inkStays = false; // the last piece's ink is kept after the page
};

// Pages 0 to 9 of the chapter, the last its own summary; 10 hands over.
inline constexpr int kTurningPages = 10;
const TurningPage& turningPage(int page);
// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constant above.
std::span<const viewer::ChapterRow> turningToolsTableRows();
// Every heading and every printed line (its pieces joined) with the room
// the text band leaves it.
std::vector<ui::PrintedText> turningToolsPrintedTexts();

// The gap after an ended paragraph; a crowded page narrows it (see
// viewer::gapNarrowing).
inline constexpr double kTurningGap = 150;
inline constexpr double kHeadingY = 5100;
inline constexpr double kHeadingPoints = 16;
inline constexpr ui::Palette kHeadingInk = ui::Palette::lightRed;

class TurningTools : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override { return kTurningPages - 1; } // its own summary page
    void afterCall(viewer::PageContext& ctx) override;
    void opened() override { openedNow_ = true; }
    // 1..25: the first page's pieces as its last drawing left them (page 1
    // empties the first).
    const std::array<QString, 26>& pageLines() const { return pageLines_; }

private:
    void switchPanels(viewer::PageContext& ctx, int fromState);
    void printPage(viewer::PageContext& ctx, int page);

    // From the opening until page 0 is drawn.
    bool openedNow_ = false;
    // 1..25: the first page's pieces, as its last drawing left them.
    std::array<QString, 26> pageLines_ {};
};

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages turningToolsPages();
std::span<const viewer::HelpRow> turningToolsHelpRows(); // turning_tools_help_texts.cpp

} // namespace lessons
