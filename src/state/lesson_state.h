#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <QString>

#include <array>

namespace state {

// The lesson screen's pages and the tool panels of its tool chapters.
struct LessonState {
    int currentPage = 0; // page of the open chapter, from 0
    int previousPage = 0; // the page the last chapter call drew; 0 after an activation
    int pointingActive = 0; // 1 while the thread-table pointing exercise waits for a click
    // Each panel shows its first picture (1, high-speed steel) or its second (2).
    int turningPanel1Material = 0;
    int turningPanel2Material = 0;
    int turningPanel3Material = 0;
    int millingPanel1Material = 0;
    int millingPanel2Material = 0;
    int millingPanel3Material = 0;
    int turningToolPanel = 0; // the panel the turning chapter switches next, 1..3
    int turningChapterOpened = 0; // 1 from the sub-menu's preparation until page 0 is drawn
    std::array<QString, 26> pageLines {}; // 1..25: the pieces of the turning chapter's first page
};

} // namespace state
