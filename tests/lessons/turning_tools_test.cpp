// The turning-tools chapter walked as a pupil reads it: its pages on the
// draw log, the panel switches of pages 5 and 6, the clipboard text and the
// hand-over to its quiz.
#include "turning_fixture.h"
#include "ui/canvas_test_util.h"

#include "lessons/tools/turning_tools.h"

#include <QSet>

namespace {

using lessons_test::TurningChapterTest;
using ui::colour;
using ui::Palette;

// The band the page text must stay in: its ink ends above the screen's
// bottom.
constexpr double kBandRight = 7825;
constexpr double kBandBottom = 7200;

// A canvas set to the bold "MS Sans Serif" font, used to measure line heights and text widths at a
// given point size, as the page text is checked against.
struct Measure {
    ui::Canvas canvas;
    Measure()
    {
        canvas.setFontName(QStringLiteral("MS Sans Serif"));
        canvas.setFontBold(true);
    }
    double lineHeight(double points)
    {
        canvas.setFontSize(points);
        // Line height in twips from the font metrics at `points`; the gap test adds it to the
        // heading's y of 5100.
        return canvas.metricRow().lineTwips;
    }
    double width(const QString& text, double points)
    {
        canvas.setFontSize(points);
        return canvas.textWidth(text);
    }
};

// Per page: the heading (16 points, light red, at y 5100) and the key words
// printed in light red.
struct PageCase {
    int page;
    QString heading;
    QStringList red;
};

// Holds one case per page from 0 to 9, so page n is `cases[n]`. Pages 0, 1 and 9 have no heading.
std::vector<PageCase> pageCases()
{
    return {
        {0, {}, {}},
        {1, {}, {QStringLiteral("rood ")}},
        {2, QStringLiteral("De Mesbeitel."), {QStringLiteral("langsdraaien.")}},
        {3, QStringLiteral("De Vlakbeitel."), {QStringLiteral("vlakken.")}},
        {4, QStringLiteral("De Steekbeitel."), {QStringLiteral("steken.")}},
        {5, QStringLiteral("Snelstaal."),
            {QStringLiteral("snelstaal "), QStringLiteral("'Toolbit'"),
                QStringLiteral("0,8 % koolstof en 18 % wolfram.")}},
        {6, QStringLiteral("Hardmetaal I."), {QStringLiteral("beitelplaatje ")}},
        {7, QStringLiteral("Hardmetaal II."), {QStringLiteral("wegwerpplaatjes ")}},
        {8, QStringLiteral("Hardmetaal III."),
            {QStringLiteral("geschroefd "), QStringLiteral("hardgesoldeerd "),
                QStringLiteral("wolfram, kobalt, titaan en koolstof.")}},
        {9, {},
            {QStringLiteral("- Langsdraaien"), QStringLiteral("- Vlakken"), QStringLiteral("- Steken"),
                QStringLiteral("- Hardmetaal = wolfram + kobalt + titaan + koolstof."),
                QStringLiteral("- Beitelplaatjes worden vastgeschroefd of gesoldeerd.")}},
    };
}

class TurningWalk : public TurningChapterTest {
protected:
    // The page just drawn: its texts in order, the heading and the key
    // words as the case says, every line inside the band, blinkTimer on for
    // the pages of one tool.
    void checkPage(const PageCase& c)
    {
        SCOPED_TRACE(c.page);
        const auto texts = records(ui::DrawRecord::Text);
        ASSERT_FALSE(texts.empty());
        const auto pieces = lessons::turningPage(c.page).pieces;
        // With a heading, record 0 is the heading and record i matches piece `i - 1`.
        const size_t first = c.heading.isEmpty() ? 0 : 1;
        ASSERT_EQ(texts.size(), pieces.size() + first);
        if (!c.heading.isEmpty()) {
            EXPECT_EQ(texts[0].text, c.heading);
            EXPECT_EQ(texts[0].y1, 5100);
            EXPECT_EQ(texts[0].fontSize, 16);
            EXPECT_EQ(texts[0].colour, colour(Palette::lightRed));
        }
        QStringList red;
        for (size_t i = first; i < texts.size(); ++i) {
            const auto& t = texts[i];
            EXPECT_EQ(t.fontSize, 12);
            if (c.page != 0 || pageLines()[1].isEmpty() == false)
                EXPECT_EQ(t.text, pieces[i - first].text.toString());
            if (t.colour == colour(Palette::lightRed))
                red << t.text;
            else
                EXPECT_TRUE(
                    t.colour == colour(Palette::black) || (c.page == 9 && t.colour == colour(Palette::lightBlue)))
                    << t.text.toStdString();
            // The right end is the start x plus the text's width at 12 points.
            EXPECT_LE(t.x1 + measure.width(t.text, 12), kBandRight) << t.text.toStdString();
            EXPECT_LE(canvas_test::inkBottom(measure.canvas, t), kBandBottom) << t.text.toStdString();
            EXPECT_GE(t.y1, 5100);
        }
        EXPECT_EQ(red, c.red);
        // The blink timer runs only on pages 2 to 4, the pages with a blinking panel in the
        // turning table.
        EXPECT_EQ(lesson->blinkTimer->enabled(), c.page >= 2 && c.page <= 4);
    }
    Measure measure;
};

TEST_F(TurningWalk, EveryPageForwardAndBackThenTheQuiz)
{
    openChapter();
    const auto cases = pageCases();
    // Page 0 as the sub-menu opened it: the activation draws it, not logged.
    backTo(0);
    // Each forward step logs exactly one wipe.
    for (int page = 1; page <= 9; ++page) {
        drawn.clear();
        click(lesson->nextButton);
        checkPage(cases[page]);
        EXPECT_EQ(records(ui::DrawRecord::Wipe).size(), 1u);
    }
    // "Terug" stays usable on the summary and leads back page by page.
    EXPECT_TRUE(lesson->backButton->enabled());
    // Each back step logs one wipe, named "Terug01".
    for (int page = 8; page >= 0; --page) {
        drawn.clear();
        click(lesson->backButton);
        checkPage(cases[page]);
        const auto wipes = records(ui::DrawRecord::Wipe);
        ASSERT_EQ(wipes.size(), 1u);
        EXPECT_EQ(wipes[0].text, QStringLiteral("Terug01"));
    }
    forwardTo(9);
    click(lesson->nextButton);
    // Leaving the summary hides all six boxes, all six panel buttons and all three pictures. It
    // opens quiz topic 1 at question 1 and stops the blink timer.
    EXPECT_FALSE(lesson->shown());
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(lesson->panelBox(n)->visible());
        EXPECT_FALSE(lesson->button(n)->visible());
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(lesson->picture(n)->visible());
    EXPECT_TRUE(lesson->backButton->enabled());
    EXPECT_EQ(stage->front(), quiz);
    EXPECT_EQ(quiz->quizTopic(), state::quizTopicAt(1));
    EXPECT_EQ(quiz->questionNumber(), 1);
    EXPECT_FALSE(lesson->blinkTimer->enabled());
}

TEST_F(TurningWalk, TheCrowdedPagesCloseTheirGapsAndPageSixHasNoneAfterItsHeading)
{
    openChapter();
    struct Gap {
        int page;
        double firstLineY; // the first line under the heading
    };
    Measure m;
    // The heading's bottom is its y of 5100 plus one line height at 16 points. Pages 2 and 5 leave
    // 100 twips below it, page 7 leaves 150, and page 6 leaves none.
    const double heading = 5100 + m.lineHeight(16);
    const Gap gaps[] = {{2, heading + 100}, {5, heading + 100}, {6, heading}, {7, heading + 150}};
    for (const Gap& g : gaps) {
        SCOPED_TRACE(g.page);
        // Reaches the page before the target from either side, then logs only the step onto the
        // target.
        backTo(g.page - 1);
        forwardTo(g.page - 1);
        drawn.clear();
        click(lesson->nextButton);
        const auto texts = records(ui::DrawRecord::Text);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_DOUBLE_EQ(texts[1].y1, g.firstLineY);
    }
}

TEST_F(TurningChapterTest, ThePageFiveAndSixSwitchesFromEveryStart)
{
    struct Start {
        int s1, s2, s3;
    };
    // Each start gives the panel states on page 4 in the order panel 1, 2, 3. The trace shows them
    // as one number, for example 212.
    const Start starts[] = {{1, 1, 1}, {2, 1, 2}, {2, 2, 2}, {1, 2, 1}};
    const QStringView hss[] = {u"mesbsnel.bmp", u"vlabsnel.bmp", u"stebsnel.bmp"};
    const QStringView carbide[] = {u"mesbhard.bmp", u"vlabhard.bmp", u"stebhard.bmp"};
    openChapter();
    for (const Start& st : starts) {
        SCOPED_TRACE(st.s1 * 100 + st.s2 * 10 + st.s3);
        // Going back then forward returns from page 6 of the previous round to page 4, or moves
        // forward from page 0 on the first round.
        backTo(4);
        forwardTo(4);
        const int wanted[] = {st.s1, st.s2, st.s3};
        for (int panel = 1; panel <= 3; ++panel)
            if (*lesson->toolPanelMaterial(state::Subject::Turning, panel) != wanted[panel - 1])
                click(lesson->toggleButton(panel));
        // Uses indexes 1 to 3 by panel; index 0 is unused.
        double tops[4] = {};
        for (int panel = 1; panel <= 3; ++panel)
            tops[panel] = lesson->picture(panel)->top();
        const int before = sound.beeps;
        click(lesson->nextButton);
        for (int panel = 1; panel <= 3; ++panel) {
            SCOPED_TRACE(panel);
            ui::PictureBox* p = lesson->picture(panel);
            EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, panel), 1);
            EXPECT_EQ(p->picture(), picture(hss[panel - 1]));
            EXPECT_EQ(lesson->materialBox(panel)->text(), QStringLiteral("Snelstaal"));
            if (wanted[panel - 1] == 2) {
                EXPECT_DOUBLE_EQ(p->top() + p->height(), 4400);
                EXPECT_DOUBLE_EQ(p->left() + p->width() / 2, lessons::panelCentreX(panel));
                EXPECT_EQ(lesson->toggleButton(panel)->caption(), QStringLiteral("toon Hardmet."));
            } else {
                EXPECT_EQ(p->top(), tops[panel]); // left where it was
            }
        }
        // Page 5 beeps once only when panel 1 changed. Page 6 sets all three panels to carbide and
        // beeps once.
        EXPECT_EQ(sound.beeps - before, st.s1 == 2 ? 1 : 0);
        const int beforeSix = sound.beeps;
        click(lesson->nextButton);
        for (int panel = 1; panel <= 3; ++panel) {
            ui::PictureBox* p = lesson->picture(panel);
            EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, panel), 2);
            EXPECT_EQ(p->picture(), picture(carbide[panel - 1]));
            EXPECT_DOUBLE_EQ(p->top() + p->height(), 4400);
            EXPECT_EQ(lesson->toggleButton(panel)->caption(), QStringLiteral("toon Snelst."));
        }
        EXPECT_EQ(sound.beeps - beforeSix, 1);
    }
    // A repaint of page 5 takes back what the pupil switched there.
    backTo(5);
    // A redraw of page 5 sets the middle panel back to state 1.
    click(lesson->middleToggleButton);
    EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, 2), 2);
    lesson->RedrawLessonPage();
    EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, 2), 1);
}

TEST_F(TurningChapterTest, TheClipboardGetsTheFirstPageOnceWhenTheChapterOpens)
{
    openChapter();
    EXPECT_EQ(clipboard.text,
        QStringLiteral("Hierboven zijn de drie meestgebruikte draaibeitels getekend.\n"
                       "De beitels kunnen gemaakt zijn van snelstaal of hardmetaal.\n"
                       "Wanneer je op \n"
                       "'toon Snelst.' \n"
                       "of \n"
                       "'toon Hardmet.' \n"
                       "klikt,\n"
                       "kun je bijvoorbeeld het verschil tussen een snelstalen en\n"
                       "een hardmetalen beitel zien.\n"));
    // A marker value, so any later write to the clipboard would show.
    clipboard.text = QStringLiteral("x");
    forwardTo(3);
    // Neither steps nor redraws after the opening write the clipboard; only a new opening from the
    // sub-menu does.
    lesson->RedrawLessonPage();
    backTo(0);
    lesson->RedrawLessonPage();
    EXPECT_EQ(clipboard.text, QStringLiteral("x"));
    // Opened again from the sub-menu: written again.
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->button(1));
    EXPECT_TRUE(clipboard.text.startsWith(QStringLiteral("Hierboven")));
}

TEST_F(TurningChapterTest, PageOneEmptiesTheFirstKeptPieceAndPageZeroFillsItAgain)
{
    openChapter();
    EXPECT_EQ(pageLines()[1], QStringLiteral("Hierboven zijn de drie meestgebruikte draaibeitels getekend."));
    click(lesson->nextButton);
    EXPECT_TRUE(pageLines()[1].isEmpty());
    EXPECT_EQ(pageLines()[9], QStringLiteral("een hardmetalen beitel zien."));
    drawn.clear();
    click(lesson->backButton);
    EXPECT_FALSE(pageLines()[1].isEmpty());
    const auto texts = records(ui::DrawRecord::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, pageLines()[1]);
    for (int i = 10; i <= 25; ++i)
        EXPECT_TRUE(pageLines()[i].isEmpty());
}

// Across every page of the chapter, the italic pieces are exactly the three quoted button names.
TEST(TurningPages, OnlyTheQuotedButtonNamesAreItalic)
{
    QSet<QString> italic;
    for (int page = 0; page < lessons::kTurningPages; ++page)
        for (const lessons::TextPiece& p : lessons::turningPage(page).pieces)
            if (p.italic)
                italic.insert(p.text.toString());
    EXPECT_EQ(italic,
        (QSet<QString> {
            QStringLiteral("'toon Snelst.' "), QStringLiteral("'toon Hardmet.' "), QStringLiteral("'Bewerk' ")}));
}

} // namespace
