#include "menus/catalogue.h"
#include "menus/navigation.h"
#include "state/session.h"
#include "support/fakes.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

using namespace menus;
using testing_support::AppTest;

namespace {

const ButtonSetting& settingOf(const std::vector<ButtonSetting>& layout, int button)
{
    for (const auto& b : layout)
        if (b.button == button)
            return b;
    throw std::logic_error("no such button");
}

} // namespace

// Each subject shows the buttons of its rows in the catalogue, with their
// captions where the rows put them, and hides every other lesson button;
// subjects 2 and 5 set button 9 before button 6.
TEST(SubMenuLayout, ShowsTheSubjectsButtonsAndHidesTheRest)
{
    for (int subject = 1; subject <= 5; ++subject) {
        SCOPED_TRACE(testing::Message() << "subject " << subject);
        const auto layout = subMenuLayout(state::subjectAt(subject));
        const bool sixLast = subject == 2 || subject == 5;
        std::vector<int> order;
        for (const auto& b : layout)
            order.push_back(b.button);
        EXPECT_EQ(order,
            sixLast ? std::vector<int>({1, 2, 3, 4, 5, 9, 6, 7, 8}) : std::vector<int>({1, 2, 3, 4, 5, 6, 9, 7, 8}));
        const auto rows = lessonsOf(state::subjectAt(subject));
        for (int button : {1, 2, 3, 4, 5, 6, 9}) {
            SCOPED_TRACE(testing::Message() << "Command" << button);
            const auto row
                = std::find_if(rows.begin(), rows.end(), [button](const LessonEntry& e) { return e.button == button; });
            const ButtonSetting& b = settingOf(layout, button);
            EXPECT_EQ(b.visible, row != rows.end());
            if (row == rows.end())
                continue;
            EXPECT_TRUE(b.enabled);
            EXPECT_EQ(b.caption, row->caption);
            EXPECT_EQ(b.left, 480);
            EXPECT_EQ(b.top, row->top);
        }
        const auto& help = settingOf(layout, 7);
        const auto& back = settingOf(layout, 8);
        EXPECT_EQ(help.caption, u"Help");
        EXPECT_EQ(back.caption, u"Hoofdmenu");
        EXPECT_EQ(std::tuple(help.left, help.top, help.enabled), std::tuple(6960, 6500, true));
        EXPECT_EQ(std::tuple(back.left, back.top, back.enabled), std::tuple(7920, 6500, true));
    }
}

TEST(LessonCatalogue, ElevenChaptersEachEndingInItsOwnQuiz)
{
    // Every quiz topic closes exactly one chapter, and every other row follows
    // one of those topics; rows stand top to bottom within their subject, in
    // the order of their buttons, each clear of the one above (a lesson
    // button is 495 twips high).
    std::map<int, int> chapters; // topic -> chapter rows
    for (int subject = 1; subject <= 5; ++subject) {
        int lastTop = -495;
        int lastButton = 0;
        for (const auto& e : lessonsOf(state::subjectAt(subject))) {
            EXPECT_GE(e.top, lastTop + 495) << "subject " << subject << " button " << e.button;
            EXPECT_GT(e.button, lastButton) << "subject " << subject;
            lastTop = e.top;
            lastButton = e.button;
            EXPECT_GE(state::topicNumber(e.topic), 1);
            EXPECT_LE(state::topicNumber(e.topic), 11);
            if (e.kind == RowKind::Chapter)
                ++chapters[state::topicNumber(e.topic)];
        }
    }
    ASSERT_EQ(chapters.size(), 11u);
    for (const auto& [topic, count] : chapters)
        EXPECT_EQ(count, 1) << "topic " << topic;
    EXPECT_TRUE(lessonsOf(state::subjectAt(6)).empty());
    EXPECT_TRUE(subMenuLayout(state::subjectAt(0)).empty());
}

// A row on a button another row of its subject has already would never be
// opened, and one on 7 or 8 would lie under "Help" or "Hoofdmenu".
TEST(LessonCatalogue, EachRowHasALessonButtonOfItsOwnInItsSubject)
{
    std::set<std::pair<state::Subject, int>> taken;
    for (const auto& e : lessonCatalogue()) {
        SCOPED_TRACE(e.caption.toString().toStdString());
        EXPECT_NE(e.subject, state::Subject::None);
        EXPECT_TRUE((e.button >= 1 && e.button <= 6) || e.button == 9) << e.button;
        EXPECT_TRUE(taken.insert({e.subject, e.button}).second) << "button " << e.button << " twice";
    }
}

TEST_F(AppTest, ASubjectButtonLeavesHiddenButtonsAsTheyWere)
{
    openSubject(state::Subject::DrillingReaming);
    EXPECT_EQ(state::session().subject, state::Subject::DrillingReaming);
    const auto layout = openSubject(state::Subject::Milling);
    EXPECT_EQ(state::session().subject, state::Subject::Milling);
    // Hidden buttons carry no caption: the screen keeps subject 3's on them.
    EXPECT_FALSE(settingOf(layout, 2).visible);
    EXPECT_TRUE(settingOf(layout, 2).caption.isEmpty());
    EXPECT_FALSE(settingOf(layout, 6).visible);
}
