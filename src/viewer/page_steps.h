#pragma once
// What a page restores or prepares on the screen, by the way the pupil came
// to it, as a table of named steps: { page, arrival, step }. The steps of the
// page on the screen run in the order of the table, each only on its
// arrival, so a chapter reads as a list ("page 3, coming back from page 4:
// show the tap again") instead of branches on the page left.
#include "viewer/chapter.h"

#include <functional>

namespace viewer {

// Inline, so that `viewer::from` names it and a chapter takes all the names
// of its tables in with one `using namespace viewer::pagesteps`.
inline namespace pagesteps {

// The ways a page can be reached.
struct Arrival {
    enum Kind { Always, Entered, Forward, Back, From, NotFrom };
    Kind kind;
    int from = -1; // the page left, for From and NotFrom

    bool holds(const PageContext& ctx) const
    {
        switch (kind) {
        case Always:
            return true;
        case Entered:
            return !ctx.repaint();
        case Forward:
            return ctx.forward();
        case Back:
            return ctx.previous() > ctx.page();
        case From:
            return ctx.cameFrom(from);
        case NotFrom:
            return !ctx.cameFrom(from);
        }
        return false;
    }
};

// On every drawing of the page, a repaint too.
inline constexpr Arrival onEveryDrawing {Arrival::Always};
// On every way in but a repaint.
inline constexpr Arrival onEntry {Arrival::Entered};
// From an earlier page, by Verder or a jump.
inline constexpr Arrival goingOn {Arrival::Forward};
// From a later page, by Terug or a jump.
inline constexpr Arrival comingBack {Arrival::Back};
// From that one page.
constexpr Arrival from(int page) { return {Arrival::From, page}; }
// From any page but that one, a repaint too.
constexpr Arrival notFrom(int page) { return {Arrival::NotFrom, page}; }

template <typename Step> struct PageStep {
    int page;
    Arrival when;
    Step step;
};

// Runs the steps of the page on the screen whose arrival holds, in table
// order, each given `args` (for a chapter whose steps work on a bundle of
// its own rather than on the context).
template <typename Steps, typename... Args>
void runPageStepsOn(const Steps& steps, const PageContext& ctx, Args&... args)
{
    for (const auto& s : steps)
        if (s.page == ctx.page() && s.when.holds(ctx))
            std::invoke(s.step, args...);
}

// The same, each step given the context; `self` (the chapter, for member
// steps) comes before it.
template <typename Steps, typename... Self> void runPageSteps(const Steps& steps, PageContext& ctx, Self&... self)
{
    runPageStepsOn(steps, ctx, self..., ctx);
}

// The common kind: a free function of the context.
using ArrivalStep = PageStep<void (*)(PageContext&)>;

} // namespace pagesteps

} // namespace viewer
