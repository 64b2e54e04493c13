#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <QString>

namespace state {

// Strings every screen's messages use, built at the first set-up.
struct MessageState {
    QString lineBreak; // carriage return and line feed
    QString tabChar;
    QString messageText; // the last help text shown
};

} // namespace state
