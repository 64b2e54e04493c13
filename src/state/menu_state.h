#pragma once
// A group of the shared state; state/shared_state.h gathers them.
namespace state {

// The main menu and the sub-menus (the subject and chapter open are in
// state::Session).
struct MenuState {
    int helpStep = 0; // how far the Help button has walked the screen
    int mainMenuReady = 0; // the screens' colours have been set once
};

} // namespace state
