#pragma once
// Progress marks of the main menu and the sub-menus: which tick or cross
// each row gets, in which colour, where its lines run, and which chapter
// buttons a finished quiz disables. Nothing here draws; the screens draw
// what these functions return. Coordinates are twips, colours from the palette.
#include "state/student_record.h"
#include "ui/palette.h"

#include <array>
#include <vector>

namespace menus {

// True when the quiz of `topic` has been taken: its result field is exactly
// one the quiz writes (ten answer letters A, B or C, capital where right, a
// blank, the number of right answers, at least 1, and blanks to 15
// characters). A damaged or foreign field counts as not done, so the pupil
// may take the quiz again. False for no topic.
bool IsLessonDone(const state::StudentRecord& record, state::QuizTopic topic);
// The same test on the logged-in pupil's record.
bool IsLessonDone(state::QuizTopic topic);

enum class MarkShape { Tick, Cross };

struct Mark {
    MarkShape shape;
    // blue: done
    // green: the first open chapter: start here
    // darkGrey: the results table, always open
    // lightRed: later open work
    // yellow: a table or demonstration whose chapter is done
    ui::Palette colour;
    bool operator==(const Mark&) const = default;
};

struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

struct FilledBox {
    int x1, y1, x2, y2;
    int colour;
    bool operator==(const FilledBox&) const = default;
};

// A row's mark with the two lines to draw at kMarkLineWidth. A tick's two
// lines join: the second starts where the first ends.
struct RowMark {
    int top; // the row's button Top
    Mark mark;
    std::array<Segment, 2> lines;
};

constexpr int kMarkLineWidth = 3;

// The mark box beside a row: black shadow, white edge, grey face, drawn in
// this order at line width 1.
std::array<FilledBox, 3> mainMenuMarkBox(int row);
std::array<FilledBox, 3> subMenuMarkBox(int top);

// The six rows of the main menu, top to bottom.
std::array<RowMark, 6> mainMenuMarks(const state::StudentRecord& record);

struct ButtonState {
    int button; // N of the sub-menu's CommandN
    bool enabled;
    bool operator==(const ButtonState&) const = default;
};

struct SubMenuMarks {
    std::vector<RowMark> rows; // one per visible lesson button, top to bottom
    std::vector<ButtonState> chapters; // chapter buttons only; the others keep their state
};

// The marks of one subject's sub-menu; empty for no subject.
SubMenuMarks subMenuMarks(state::Subject subject, const state::StudentRecord& record);

} // namespace menus
