#include "menus/marks.h"

#include "menus/catalogue.h"
#include "records/lesson_result.h"
#include "state/session.h"

namespace menus {

namespace {

// The tick of the main menu's rows, first point to second to third. Rows 4
// and 5 are drawn a little off the shape of the others, and stay so.
constexpr std::array<std::array<int, 6>, kMainMenuRowCount> kMainMenuTicks {{
    {3385, 1315, 3485, 1470, 3635, 1180},
    {3385, 2155, 3485, 2310, 3635, 2020},
    {3385, 2995, 3485, 3150, 3635, 2860},
    {3385, 3835, 3485, 3990, 3635, 3700},
    {3385, 4675, 3485, 4820, 3635, 4540},
    {3385, 5515, 3485, 5665, 3635, 5400},
}};

constexpr int mainMenuBoxTop(int row) { return 1085 + 840 * row; }

std::array<Segment, 2> tickLines(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return {Segment {x1, y1, x2, y2}, Segment {x2, y2, x3, y3}};
}

// A cross of width 240 from its upper-left corner.
std::array<Segment, 2> crossLines(int x, int yTop, int yBottom)
{
    return {Segment {x, yTop, x + 240, yBottom}, Segment {x, yBottom, x + 240, yTop}};
}

std::array<FilledBox, 3> markBox(int left, int top)
{
    return {FilledBox {left, top, left + 495, top + 480, 0}, FilledBox {left + 15, top + 15, left + 445, top + 435, 15},
        FilledBox {left + 45, top + 45, left + 445, top + 435, 7}};
}

// A chapter (or a main-menu subject): blue when done; of the open ones the
// first gets the green tick, every later one the cross.
Mark chapterMark(bool done, bool& greenGiven)
{
    if (done)
        return {MarkShape::Tick, ui::Palette::blue};
    if (greenGiven)
        return {MarkShape::Cross, ui::Palette::lightRed};
    greenGiven = true;
    return {MarkShape::Tick, ui::Palette::green};
}

// A table or demonstration: yellow once its chapter is done. It never takes
// or moves the green tick.
Mark followerMark(bool done)
{
    return done ? Mark {MarkShape::Tick, ui::Palette::yellow} : Mark {MarkShape::Cross, ui::Palette::lightRed};
}

std::array<Segment, 2> subMenuLines(int top, MarkShape shape)
{
    if (shape == MarkShape::Tick)
        return tickLines(3110, top + 230, 3210, top + 385, 3360, top + 95);
    // The rows at 1800 have the main menu's lower cross; all others are 10 taller.
    const int upper = top == 1800 ? top + 115 : top + 105;
    return crossLines(3105, upper, top + 380);
}

} // namespace

bool IsLessonDone(const state::StudentRecord& record, state::QuizTopic topic)
{
    if (topic == state::QuizTopic::None)
        return false;
    return records::LessonResult::parse(record.lessonResult[topic]).done();
}

bool IsLessonDone(state::QuizTopic topic) { return IsLessonDone(state::session().shownRecord(), topic); }

std::array<FilledBox, 3> mainMenuMarkBox(int row) { return markBox(3260, mainMenuBoxTop(row)); }

std::array<FilledBox, 3> subMenuMarkBox(int top) { return markBox(2985, top); }

std::array<RowMark, 6> mainMenuMarks(const state::StudentRecord& record)
{
    std::array<RowMark, 6> marks {};
    bool greenGiven = false;
    const auto rows = mainMenuRows();
    for (int i = 0; i < kMainMenuRowCount; ++i) {
        const auto& row = rows[i];
        const auto& t = kMainMenuTicks[i];
        Mark mark {MarkShape::Tick, ui::Palette::darkGrey};
        if (row.subject != state::Subject::None) {
            // A subject is done when the quiz of each of its chapters is.
            bool done = true;
            for (const LessonEntry& lesson : lessonsOf(row.subject))
                if (lesson.isChapter())
                    done = done && IsLessonDone(record, lesson.topic);
            mark = chapterMark(done, greenGiven);
        }
        const auto lines = mark.shape == MarkShape::Tick
            ? tickLines(t[0], t[1], t[2], t[3], t[4], t[5])
            : crossLines(3380, mainMenuBoxTop(i) + 115, mainMenuBoxTop(i) + 380);
        marks[i] = {mainMenuButtonTop(i), mark, lines};
    }
    return marks;
}

SubMenuMarks subMenuMarks(state::Subject subject, const state::StudentRecord& record)
{
    SubMenuMarks result;
    bool greenGiven = false;
    // The catalogue lists the chapters of a subject in the order their
    // green tick is decided: top to bottom.
    for (const LessonEntry& row : lessonsOf(subject)) {
        const bool done = IsLessonDone(record, row.topic);
        Mark mark;
        if (row.isChapter()) {
            mark = chapterMark(done, greenGiven);
            result.chapters.push_back({row.button, !done});
        } else {
            mark = followerMark(done);
        }
        result.rows.push_back({row.top, mark, subMenuLines(row.top, mark.shape)});
    }
    return result;
}

} // namespace menus
