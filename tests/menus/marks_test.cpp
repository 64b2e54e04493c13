/*
 * Checks the menu marks worked out from a pupil's record: when a stored lesson result counts as
 * done, the letters each menu row gets, and the line segments and boxes that draw the marks, in
 * twips. The record-level cases call the functions directly on records built with
 * `recordWithDone`. The `AppTest` case changes the session's record in place and recomputes,
 * showing that the marks follow the record as it stands at each call.
 */
#include "menus/marks.h"
#include "menus/menu_test_support.h"
#include "state/session.h"
#include "support/fakes.h"

using namespace menus;
using namespace menus_test;
using testing_support::AppTest;

TEST(IsLessonDone, ReadsTheDigitAtPositionTwelve)
{
    struct Case {
        QString field;
        bool done;
    } cases[] = {
        {QString(), false},
        {QString(15, QLatin1Char(' ')), false},
        {storedResult(1), true},
        {storedResult(7), true},
        {storedResult(10), true}, // "1" of the 10
        {QStringLiteral("ABCabcABCa 0   "), false},
        {QStringLiteral("ABCabcABCa x   "), false},
        {QStringLiteral("ABCabcABCa"), false},
    };
    for (const auto& c : cases) {
        state::StudentRecord r;
        // Slot 4 is the one read for Milling, as slot 1 is for TurningTools further down.
        r.lessonResult[4] = c.field;
        EXPECT_EQ(IsLessonDone(r, state::QuizTopic::Milling), c.done) << c.field.toStdString();
    }
    // Even with topics 1 to 11 all done, None and topic 12 read as not done, because they fall
    // outside the done slots.
    const auto all = recordWithDone({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_FALSE(IsLessonDone(all, state::QuizTopic::None));
    EXPECT_FALSE(IsLessonDone(all, state::quizTopicAt(12)));
}

TEST(MainMenuMarks, FollowTheDoneSubjects)
{
    for (const auto& c : kMainMenuMarksCases)
        EXPECT_EQ(letters(mainMenuMarks(recordWithDone(c.done))), c.marks);
}

TEST(MainMenuMarks, LinesAndBoxesStandBesideTheButtons)
{
    const auto open = mainMenuMarks(recordWithDone({}));
    EXPECT_EQ(open[0].top, 1080);
    // Row 0 is a tick: one stroke down from (3385,1315) to (3485,1470), then one up to
    // (3635,1180). Rows 1 and 4 are crosses made of two diagonals.
    EXPECT_EQ(open[0].lines[0], (Segment {3385, 1315, 3485, 1470}));
    EXPECT_EQ(open[0].lines[1], (Segment {3485, 1470, 3635, 1180}));
    EXPECT_EQ(open[1].lines[0], (Segment {3380, 2040, 3620, 2305}));
    EXPECT_EQ(open[1].lines[1], (Segment {3380, 2305, 3620, 2040}));
    // Row 4's cross is row 1's moved down 3 × 840 = 2520 twips: 2040 becomes 4560 and 2305 becomes
    // 4825. 840 is the main menu's button pitch.
    EXPECT_EQ(open[4].lines[0], (Segment {3380, 4560, 3620, 4825}));
    EXPECT_EQ(open[5].lines[1], (Segment {3485, 5665, 3635, 5400}));

    const auto done = mainMenuMarks(recordWithDone({10, 11}));
    EXPECT_EQ(done[4].lines[0], (Segment {3385, 4675, 3485, 4820}));
    EXPECT_EQ(done[4].lines[1], (Segment {3485, 4820, 3635, 4540}));

    const auto box = mainMenuMarkBox(2);
    // The three boxes are nested. The second starts 15 twips in from the first at the left and
    // top, and the third 45 in. Both inner boxes end at (3705,3200), which is 50 twips short of
    // the outer right edge and 45 short of its bottom.
    EXPECT_EQ(box[0], (FilledBox {3260, 2765, 3755, 3245, 0}));
    EXPECT_EQ(box[1], (FilledBox {3275, 2780, 3705, 3200, 15}));
    EXPECT_EQ(box[2], (FilledBox {3305, 2810, 3705, 3200, 7}));
}

// Every subject's rows as the catalogue gives them, for no quiz done, each
// of its topics done alone and all of them.
TEST(SubMenuMarks, RowsAndChapterButtonsFollowTheRecord)
{
    for (int subject = 1; subject <= 5; ++subject)
        for (const std::set<int>& done : doneCases(state::subjectAt(subject))) {
            SCOPED_TRACE(testing::Message() << "subject " << subject << ", " << done.size() << " topics done");
            const ExpectedSubMenu expected = expectedSubMenu(state::subjectAt(subject), done);
            const auto m = subMenuMarks(state::subjectAt(subject), recordWithDone(done));
            EXPECT_EQ(letters(m.rows), expected.marks);
            EXPECT_EQ(m.chapters, expected.chapters);
        }
    // Subject 0 has no catalogue rows, so no marks are drawn for it.
    EXPECT_TRUE(subMenuMarks(state::subjectAt(0), recordWithDone({})).rows.empty());
}

TEST(SubMenuMarks, LinesAndBoxesStandRightOfTheButtons)
{
    const auto open = subMenuMarks(state::Subject::Turning, recordWithDone({})).rows;
    EXPECT_EQ(open[0].top, 1200);
    EXPECT_EQ(open[0].lines[0], (Segment {3110, 1430, 3210, 1585}));
    EXPECT_EQ(open[0].lines[1], (Segment {3210, 1585, 3360, 1295}));
    // Crosses reach from T + 105 to T + 380, except in the rows at 1800.
    EXPECT_EQ(open[1].lines[0], (Segment {3105, 1915, 3345, 2180}));
    EXPECT_EQ(open[1].lines[1], (Segment {3105, 2180, 3345, 1915}));
    EXPECT_EQ(open[2].lines[0], (Segment {3105, 2905, 3345, 3180}));

    const auto box = subMenuMarkBox(1000);
    // The box's top is the argument itself, T = 1000. The outer box reaches T + 480, the inner two
    // start at T + 15 and T + 45 and end at T + 435. Its left edge of 2985 is the x the screen
    // test reads the marks from.
    EXPECT_EQ(box[0], (FilledBox {2985, 1000, 3480, 1480, 0}));
    EXPECT_EQ(box[1], (FilledBox {3000, 1015, 3430, 1435, 15}));
    EXPECT_EQ(box[2], (FilledBox {3030, 1045, 3430, 1435, 7}));
}

TEST_F(AppTest, AResultWrittenLaterTurnsTheMarkBlueAtTheNextRepaint)
{
    auto& pupil = state::session();
    pupil.record = recordWithDone({});
    // The one-argument `IsLessonDone` reads the session's record, the same one `pupil` refers to.
    EXPECT_FALSE(IsLessonDone(state::QuizTopic::TurningTools));
    EXPECT_EQ(letters(subMenuMarks(state::Subject::Turning, pupil.record).rows), "GRRRRR");

    // The slot is written directly on the record. Nothing is refreshed, so the next calls must
    // read the new value themselves.
    pupil.record.lessonResult[1] = storedResult(10);

    EXPECT_TRUE(IsLessonDone(state::QuizTopic::TurningTools));
    const auto after = subMenuMarks(state::Subject::Turning, pupil.record);
    EXPECT_EQ(letters(after.rows), "BYGRRR");
    // The chapter button for button 1 is now disabled, because its topic is done.
    EXPECT_EQ(after.chapters.front(), (ButtonState {1, false}));
    EXPECT_EQ(letters(mainMenuMarks(pupil.record)), "GRRRRD");
}
