#pragma once
// The pointing exercise on the metric thread table: pages 19 to 23 of the
// threads chapter each ask for one cell, and a click is judged here. Pure:
// the lesson screen shows the message and steps the page.
#include "state/keys.h"

#include <QStringView>

namespace viewer {

struct PointingVerdict {
    enum Kind {
        Nothing, // no message, no step
        Message, // a wrong click: the message only
        Right, // the message, then the next page
    };
    Kind kind = Nothing;
    QStringView message;
};

// The first and the last exercise page.
inline constexpr int kFirstPointingPage = 19;
inline constexpr int kLastPointingPage = 23;

// A press at (x, y) on `page`; only the thread chapters judge one.
PointingVerdict checkThreadTableClick(state::Subject subject, int page, double x, double y);

} // namespace viewer
