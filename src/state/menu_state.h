#pragma once
// A group of the shared state; state/shared_state.h gathers them.
namespace state {

// The main menu and the sub-menus.
struct MenuState {
    int helpStep = 0; // how far the Help button has walked the screen
    int mainMenuReady = 0; // the screens' colours have been set once
    int currentSubject = 0; // 1 "Draaien" .. 5 "Passingen"
    int currentLesson = 0; // chapter code within the subject; 16 the results table
};

} // namespace state
