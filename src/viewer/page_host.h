#pragma once
// The screen a chapter's pages are drawn on, as the chapter runner sees it:
// the lesson screen for the lesson chapters, the cutting-speed screen for
// the cutting-speed and Vdn lessons. The runner keeps the frame of every
// call through it; what only one screen has a chapter reaches through
// PageContext::host<T>().
#include "viewer/chapter_table.h"

namespace ui {
class PictureBox;
class Screen;
} // namespace ui

namespace viewer {

class PageHost {
public:
    virtual ~PageHost() = default;

    virtual ui::Screen& pageScreen() = 0;

    // --- the page cursor of the open chapter ---
    virtual int currentPage() const = 0;
    virtual int previousPage() const = 0;
    // The chapter call has drawn the current page.
    virtual void pageDrawn() = 0;

    // The wipe of a step onto the current page, in the row's style.
    virtual void wipe(WipeStyle style, WipeKind kind) = 0;
    // Picture box `n` of the screen's numbered picture boxes.
    virtual ui::PictureBox* picture(int n) const = 0;
    // The page button that steps back.
    virtual void setBackEnabled(bool enabled) = 0;

    // --- steps of the frame that only some hosts take ---
    // The tool panels' blinking off and their colours back.
    virtual void resetToolPanels() { }
    // The right-hand box swept grey and back to white.
    virtual void sweepBox() { }
    // The tool panels' boxes and buttons and the first three pictures hidden.
    virtual void hideToolPanels() { }
    // After the hand-over the chapter's cursor waits on `page`.
    virtual void resumeAt(int) { }
};

} // namespace viewer
