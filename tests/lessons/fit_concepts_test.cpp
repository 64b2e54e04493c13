// The chapter "Maatbegrippen." driven through the lesson screen's buttons:
// its pictures, designation box, text, slides, summary and hand-over as a
// pupil meets them.
#include "state/session.h"
#include "ui/canvas_test_util.h"
#include "viewer/lesson_fixture.h"

#include "lessons/fits/fit_concepts.h"
#include "lessons/fits/fit_concepts_pages.h"
#include "menus/lesson_preparation.h"

#include "platform/services.h"
#include "ui/fonts.h"
#include "viewer/page_help_texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>

using ui::colour;
using ui::Palette;

namespace {

using namespace Qt::Literals::StringLiterals;

// Fixture for the fit-concepts chapter. SetUp opens the lesson at page 0 behind a shown sub-menu
// and prepared text pages, then measures one wipe. The helpers turn the draw records of each click
// into the picture names, the designation box's first line and the slide's step count that the
// tests compare.
class FitConceptsTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Each file gets its own size, 100 + 4i by 40 + 2i, so that fileIn can tell the files
        // apart by size alone. For example "grensmaa.bmp", the third file, is 108 by 44.
        const QStringList files {u"werkpass.bmp"_s, u"ruwhbewe.bmp"_s, u"grensmaa.bmp"_s, u"tolwerks.bmp"_s,
            u"paslosg.bmp"_s, u"paslosa.bmp"_s, u"pasvasa.bmp"_s, u"pasovera.bmp"_s};
        for (int i = 0; i < files.size(); ++i)
            pics.sizes.insert(files[i], QSize(100 + 4 * i, 40 + 2 * i));
        // The chapter is added to the registry before the lesson is opened at page 0.
        viewer::ChapterRegistry::instance().add(u"LessonFitConcepts", std::make_unique<lessons::LessonFitConcepts>());
        state::session().subject = state::Subject::Fits;
        state::session().chapter = state::ChapterId::FitConcepts;
        lesson->openAt(0);
        // The sub-menu is shown and settled before PrepareFitTextPages runs on the stage, and the
        // lesson is shown only after that.
        stage->screen(ui::ScreenId::SubMenu)->show();
        testing_support::settle();
        menus::PrepareFitTextPages(*stage);
        lesson->show();
        testing_support::settle();
        // Reads the opening page's records, so boxText starts from what page 0 drew; the opening
        // test expects it to be empty.
        track();
        // The program's clock also paces the wipes: a slide's steps are
        // the time of a step less that of its wipes.
        const double before = platform::clock().now();
        // One wipe timed on the program clock gives the cost that step() subtracts for each wipe a
        // click records.
        lesson->wipeForward();
        wipeSeconds = platform::clock().now() - before;
        // Drops the measuring wipe's records, so each test starts with empty logs.
        forget();
    }

    // The file a picture box shows: empty when hidden or empty.
    QString fileIn(int box) const
    {
        // Hidden boxes and boxes with a null picture give an empty name, which is also what a page
        // without a picture expects.
        const ui::PictureBox* p = lesson->picture(box);
        if (!p->visible() || p->picture().isNull())
            return {};
        // The distinct sizes from SetUp make the first size match the only one. A picture whose
        // size matches no file gives "?".
        for (auto it = pics.sizes.begin(); it != pics.sizes.end(); ++it)
            if (*it == p->picture().size())
                return it.key();
        return u"?"_s;
    }
    // The designation box's first line as the records leave it.
    void track()
    {
        // Records are read in drawing order, so the last box text after the last clear is the one
        // that stays.
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind == ui::DrawRecord::Clear)
                boxText.clear();
            // A white fill covering the whole box from (6970, 3970) to (9600, 5045) wipes the box
            // just as a Clear does.
            if (r.kind == ui::DrawRecord::BoxFilled && r.x1 <= 6970 && r.y1 <= 3970 && r.x2 >= 9600 && r.y2 >= 5045
                && r.colour == colour(Palette::white))
                boxText.clear();
            // A first line is text at y 4200 that starts at x 7200 or x 7060.
            if (r.kind == ui::DrawRecord::Text && r.y1 == 4200 && (r.x1 == 7200 || r.x1 == 7060))
                boxText = r.text;
        }
    }
    // boxText is not reset here. It carries over from the page before unless the click's records
    // clear it or write a new first line.
    void step(ui::Control* button)
    {
        forget();
        const double before = platform::clock().now();
        click(button);
        track();
        // The time the click took, less the wipes it recorded times the cost of one wipe, is what
        // the slide itself took.
        const double sliding = platform::clock().now() - before - double(wipes().size()) * wipeSeconds;
        // One slide step is 0.05 s, and adding 0.5 rounds to the nearest step. For example, 3.149
        // s of sliding gives 62.98 + 0.5, which truncates to 63.
        slideSteps = int(sliding / 0.05 + 0.5);
    }
    // Stands on the page without a click, so drawn, boxText and slideSteps keep what they held
    // before.
    void jumpTo(int page) { lesson->standOn(page); }
    // Returns the first text record with exactly this text, or nullptr when none was drawn.
    const ui::DrawRecord* record(const QString& text) const
    {
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return &r;
        return nullptr;
    }

    // The box's first line as last tracked; empty when the box is cleared or never written.
    QString boxText;
    // Written only by step(); a click made any other way leaves the old count.
    int slideSteps = 0;
    double wipeSeconds = 0;
};

// The expected state of a page just after the click that reached it.
struct PageState {
    int page;
    QString picture1;
    QString picture2;
    double left2; // secondPicture's left edge when shown
    QString box; // first line of the designation box, empty when none
};

// kLimits is the box's first line on pages 9 to 14, and kGeneral on pages 15 to 32.
const QString kLimits = u"Maataanduiding is:"_s;
const QString kGeneral = u"Alle niet aangegeven "_s;

// Builds the expected states for pages 1 to 45 going forward. Page 40, for example, gives
// paslosg.bmp and pasvasa.bmp at left 2555 with an empty box.
std::vector<PageState> forwardStates()
{
    std::vector<PageState> s;
    for (int p = 1; p <= 45; ++p) {
        QString pic1 = u"werkpass.bmp"_s;
        if (p == 3)
            pic1 = u"ruwhbewe.bmp"_s;
        else if (p >= 9 && p <= 14)
            pic1 = u"grensmaa.bmp"_s;
        else if (p >= 15 && p <= 32)
            pic1 = u"tolwerks.bmp"_s;
        else if (p >= 33)
            pic1 = p >= 35 ? u"paslosg.bmp"_s : QString();
        QString pic2;
        double left2 = 0;
        if (p >= 35 && p <= 37) {
            pic2 = u"paslosa.bmp"_s;
            // The first page of each shaft's range shows the shaft before its slide; the pages
            // after it show it where the slide ended, as on page 36 at 1705.
            left2 = p == 35 ? 2650 : 1705;
        } else if (p >= 38 && p <= 41) {
            pic2 = u"pasvasa.bmp"_s;
            left2 = p <= 39 ? 3050 : 2555;
        } else if (p >= 42) {
            pic2 = u"pasovera.bmp"_s;
            left2 = p <= 44 ? 2800 : 2005;
        }
        QString box = p >= 9 && p <= 14 ? kLimits : p >= 15 && p <= 32 ? kGeneral : QString();
        s.push_back({p, pic1, pic2, left2, box});
    }
    return s;
}

// Checks each text record in the band below y 5100. Every line must end above the screen bottom
// and no further right than x 7855, measured at the record's own font size, and there must be at
// least one line.
void expectText(viewer::LessonScreen* lesson, const std::vector<ui::DrawRecord>& drawn)
{
    ui::Canvas& c = lesson->canvas();
    int lines = 0;
    for (const ui::DrawRecord& r : drawn) {
        if (r.kind != ui::DrawRecord::Text || r.y1 < 5100)
            continue;
        SCOPED_TRACE(r.text.toStdString());
        ++lines;
        c.setFontSize(r.fontSize);
        EXPECT_LE(canvas_test::inkBottom(c, r), viewer::kScreenBottom);
        EXPECT_LE(r.x1 + c.textWidth(r.text), 7855);
    }
    // Leaves the lesson's canvas at font size 12 after the sizes used for measuring.
    c.setFontSize(12);
    EXPECT_GT(lines, 0);
}

TEST_F(FitConceptsTest, TheOpeningListsTheTopicsOnBlack)
{
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_EQ(boxText, QString());
}

TEST_F(FitConceptsTest, AWalkForwardAndBackShowsEachPagesPicturesBoxAndText)
{
    const std::vector<PageState> forward = forwardStates();
    // A failing ASSERT on the page number ends the walk, so later pages are not compared against
    // the wrong expectations.
    for (const PageState& want : forward) {
        SCOPED_TRACE(want.page);
        step(lesson->nextButton);
        ASSERT_EQ(lesson->currentPage(), want.page);
        EXPECT_EQ(fileIn(1), want.picture1);
        EXPECT_EQ(fileIn(2), want.picture2);
        if (!want.picture2.isEmpty())
            EXPECT_EQ(lesson->secondPicture->left(), want.left2);
        EXPECT_EQ(boxText, want.box);
        expectText(lesson, drawn);
        EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::white));
    }
    // Back: the shafts slide out again, and the pictures of the earlier
    // pages come back where they went.
    std::vector<PageState> back(forward.rbegin() + 1, forward.rend());
    for (PageState& s : back) {
        if (s.page == 44 || s.page == 43 || s.page == 42)
            s.left2 = 2795;
        if (s.page == 41 || s.page == 40)
            s.left2 = 2555;
        if (s.page == 39 || s.page == 38)
            s.left2 = 3035;
        if (s.page == 37 || s.page == 36)
            s.left2 = 1700;
        if (s.page == 35)
            s.left2 = 2645;
        if (s.page == 34)
            s.picture2.clear();
    }
    for (const PageState& want : back) {
        SCOPED_TRACE(want.page);
        step(lesson->backButton);
        ASSERT_EQ(lesson->currentPage(), want.page);
        EXPECT_EQ(fileIn(1), want.picture1);
        EXPECT_EQ(fileIn(2), want.picture2);
        if (!want.picture2.isEmpty())
            EXPECT_EQ(lesson->secondPicture->left(), want.left2);
        EXPECT_EQ(boxText, want.box);
        expectText(lesson, drawn);
    }
    // From page 1, back returns to the black opening page with its title.
    step(lesson->backButton);
    EXPECT_EQ(lesson->currentPage(), 0);
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    EXPECT_TRUE(record(u"PASSINGEN - begrippen."_s));
}

TEST_F(FitConceptsTest, EveryStepWipesExceptOntoPagesZeroAndOneAndTheSummary)
{
    struct Case {
        int from;
        ui::Control* button;
        int wipes;
    };
    // From 45, next leads onto the summary. Each case jumps first and then clears the logs, so
    // only the click's own wipes are counted.
    for (const Case& k :
        {Case {0, lesson->nextButton, 0}, Case {1, lesson->nextButton, 1}, Case {2, lesson->backButton, 1},
            Case {1, lesson->backButton, 0}, Case {44, lesson->nextButton, 1}, Case {45, lesson->nextButton, 0}}) {
        SCOPED_TRACE(k.from);
        jumpTo(k.from);
        forget();
        click(k.button);
        EXPECT_EQ(int(wipes().size()), k.wipes);
    }
}

TEST_F(FitConceptsTest, TheSlidesTakeTheirStepsAndEndWhereTheTableSays)
{
    struct Case {
        int from;
        bool forward;
        int steps;
        double left;
    };
    // The slides are not symmetric: forward from 39 takes 33 + 32 = 65 steps, while back from 40
    // takes 33.
    const Case cases[] = {{35, true, 63, 1705}, {36, false, 63, 2645}, {39, true, 33 + 8 * 4, 2555},
        {40, false, 33, 3035}, {44, true, 53, 2005}, {45, false, 53, 2795}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from);
        jumpTo(k.from);
        // The jump does not go through a click, so the shaft is made visible before the click that
        // slides it.
        lesson->secondPicture->setVisible(true);
        step(k.forward ? lesson->nextButton : lesson->backButton);
        EXPECT_EQ(slideSteps, k.steps);
        EXPECT_EQ(lesson->secondPicture->left(), k.left);
    }
}

TEST_F(FitConceptsTest, ASlideLeavesTheShaftAtItsLastStep)
{
    jumpTo(35);
    step(lesson->nextButton);
    EXPECT_EQ(lesson->secondPicture->left(), 1705);
    EXPECT_EQ(lesson->secondPicture->top(), 1950);
}

TEST_F(FitConceptsTest, ARepaintOfASlidingPagePrintsOnceAndNeverSlides)
{
    // On each page the slide ran just before. A repaint then takes no clock time, leaves the shaft
    // where it is, prints the heading once and records no wipe.
    for (int page : {36, 40, 45}) {
        SCOPED_TRACE(page);
        jumpTo(page - 1);
        step(lesson->nextButton);
        const double left = lesson->secondPicture->left();
        forget();
        const double before = platform::clock().now();
        // The paint that the last move of the shaft raised has come and gone.
        lesson->refresh();
        testing_support::settle();
        EXPECT_EQ(platform::clock().now(), before);
        EXPECT_EQ(lesson->secondPicture->left(), left);
        int headings = 0;
        for (const ui::DrawRecord& r : drawn)
            headings += r.kind == ui::DrawRecord::Text && r.text == lessons::fitconcepts::fitHeading(page);
        EXPECT_EQ(headings, 1);
        EXPECT_TRUE(wipes().empty());
    }
}

// Per the slide table, only 35 to 36 and 36 to 35 slide in this range. 36 to 37 and 37 to 36 leave
// the shaft at 1705.
TEST_F(FitConceptsTest, StepsWithoutASetUpLeaveTheShaftWhereItIs)
{
    jumpTo(34);
    step(lesson->nextButton);
    step(lesson->nextButton); // slides in
    step(lesson->nextButton); // 37
    EXPECT_EQ(lesson->secondPicture->left(), 1705);
    EXPECT_EQ(slideSteps, 0);
    step(lesson->backButton); // 36 from 37: no slide
    EXPECT_EQ(slideSteps, 0);
    EXPECT_EQ(lesson->secondPicture->left(), 1705);
}

TEST_F(FitConceptsTest, TheStackedDesignationLiesAtItsPlaces)
{
    // Page 17 stacks the designation. "+" and the upper deviation are at y 5200, the lead line at
    // 5200 + 195 − 90 = 5305, and the lower deviation at 5305 + 70 = 5375. Both deviations are at
    // x 5850 in size 8.
    jumpTo(16);
    step(lesson->nextButton);
    const ui::DrawRecord* plus = record(u"+"_s);
    const ui::DrawRecord* upper = record(u"0,3"_s);
    const ui::DrawRecord* lead = record(u"De volgende aanduiding die we bekijken, is "_s);
    const ui::DrawRecord* size = record(u"15"_s);
    const ui::DrawRecord* lower = record(u"0,2"_s);
    ASSERT_TRUE(plus && upper && lead && size && lower);
    EXPECT_EQ(plus->x1, 5700);
    EXPECT_EQ(plus->y1, 5200);
    EXPECT_EQ(upper->x1, 5850);
    EXPECT_EQ(upper->fontSize, 8);
    EXPECT_EQ(upper->colour, colour(Palette::lightRed));
    EXPECT_EQ(lead->y1, 5200 + 195 - 90);
    EXPECT_EQ(lead->colour, colour(Palette::black));
    EXPECT_EQ(size->colour, colour(Palette::lightRed));
    EXPECT_EQ(size->fontSize, 12);
    EXPECT_EQ(lower->y1, lead->y1 + 70);
    EXPECT_EQ(lower->x1, 5850);
    EXPECT_EQ(lower->fontSize, 8);
    EXPECT_TRUE(record(u"De grootste grensmaat = 15 + 0,3 = 15,3 mm."_s));

    // On page 18 the "+" moves to x 2100, since record() finds the first "+" in the new logs.
    step(lesson->nextButton);
    const ui::DrawRecord* computing = record(u"Aanduiding: 15"_s);
    ASSERT_TRUE(computing);
    EXPECT_EQ(computing->colour, colour(Palette::lightRed));
    EXPECT_EQ(record(u"+"_s)->x1, 2100);
}

TEST_F(FitConceptsTest, PageThirtyOneRulesItsTable)
{
    jumpTo(30);
    step(lesson->nextButton);
    std::vector<double> rules;
    // Rules are black filled boxes spanning x 0 to 7850. Page 31 draws four of them.
    for (const ui::DrawRecord& r : drawn)
        if (r.kind == ui::DrawRecord::BoxFilled && r.x1 == 0 && r.x2 == 7850 && r.colour == colour(Palette::black))
            rules.push_back(r.y1);
    ASSERT_EQ(rules.size(), 4u);
    const ui::DrawRecord* row = record(u"60 \u00b1 0,5"_s);
    const ui::DrawRecord* tol = record(u"    tol. = 1 mm"_s);
    ASSERT_TRUE(row && tol);
    // The row "60 ± 0,5" lies 15 + 30 = 45 below the second rule, and the last two rules are 415
    // apart.
    EXPECT_EQ(row->y1, rules[1] + 15 + 30);
    EXPECT_EQ(tol->colour, colour(Palette::green));
    EXPECT_EQ(record(u"    kl. gr.maat = 59,5"_s)->colour, colour(Palette::lightRed));
    EXPECT_EQ(rules[3], rules[2] + 415);
}

// The largest limit has one colour on every page of the chapter, the
// smallest another and a tolerance worked out a third: a pupil who learned
// "blauw = grootste" on pages 12 and 13 reads every later page the same way,
// the rule that defines the tolerance too.
// The help that names the colours names these.
TEST_F(FitConceptsTest, EachLimitAndTheToleranceHaveOneColourOnEveryPageAndInTheHelp)
{
    // Each pattern matches a quantity written out or abbreviated. The tolerance pattern needs "="
    // followed by a digit or the end of the text, so a line that only names the word does not
    // count.
    const QRegularExpression quantities[3]
        = {QRegularExpression(u"grootste\\s+grensmaat|gr\\.\\s*gr\\."_s, QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(u"kleinste\\s+grensmaat|kl\\.\\s*gr\\."_s, QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(u"tolerantie\\s*=\\s*(\\d|$)|tol\\.\\s*="_s, QRegularExpression::CaseInsensitiveOption)};
    // Colours of non-black text for each quantity, gathered over the whole forward walk of pages 1
    // to 45.
    std::set<QRgb> colours[3];
    for (int page = 1; page <= 45; ++page) {
        step(lesson->nextButton);
        for (const ui::DrawRecord& r : drawn)
            for (int q = 0; q < 3; ++q)
                if (r.kind == ui::DrawRecord::Text && r.colour != colour(Palette::black)
                    && r.text.contains(quantities[q]))
                    colours[q].insert(r.colour.rgb());
    }
    // These asserts also ensure that each set has an element before its begin() is read below.
    ASSERT_EQ(colours[0].size(), 1u) << "the largest limit in more than one colour";
    ASSERT_EQ(colours[1].size(), 1u) << "the smallest limit in more than one colour";
    ASSERT_EQ(colours[2].size(), 1u) << "the tolerance in more than one colour";
    EXPECT_NE(*colours[0].begin(), *colours[1].begin());
    EXPECT_NE(*colours[2].begin(), *colours[0].begin());
    EXPECT_NE(*colours[2].begin(), *colours[1].begin());

    const std::map<QString, QRgb> named {{u"blauw"_s, colour(Palette::blue).rgb()},
        {u"rood"_s, colour(Palette::lightRed).rgb()}, {u"groen"_s, colour(Palette::green).rgb()}};
    // Matches help lines of the form "- colour: de quantity". The colour word must be one of the
    // three in the map, or the ASSERT stops the test.
    const QRegularExpression legend(u"-\\s*(\\w+):\\s*de (grootste grensmaat|kleinste grensmaat|tolerantie)"_s);
    int namings = 0;
    for (const viewer::HelpTable& table : viewer::helpTables())
        if (table.chapter == state::ChapterId::FitConcepts)
            for (const viewer::HelpRow& row : table.rows)
                for (auto m = legend.globalMatch(viewer::helpText(row)); m.hasNext();) {
                    const QRegularExpressionMatch line = m.next();
                    SCOPED_TRACE(line.captured().toStdString());
                    ++namings;
                    ASSERT_TRUE(named.count(line.captured(1)));
                    const QString what = line.captured(2);
                    const int q = what == u"grootste grensmaat"_s ? 0 : what == u"kleinste grensmaat"_s ? 1 : 2;
                    EXPECT_EQ(named.at(line.captured(1)), *colours[q].begin());
                }
    // Exactly three legend lines across this chapter's help tables, one for each quantity.
    EXPECT_EQ(namings, 3);
}

TEST_F(FitConceptsTest, EightToNineToEightSwapsPictureAndBox)
{
    // Stepping from 8 onto 9 brings the limits picture, the box and its sample designation.
    // Stepping back clears the box through the records of that click.
    jumpTo(8);
    step(lesson->nextButton);
    EXPECT_EQ(fileIn(1), u"grensmaa.bmp"_s);
    EXPECT_EQ(boxText, kLimits);
    EXPECT_TRUE(record(u"40 \u00b1 0,5 mm"_s));
    step(lesson->backButton);
    EXPECT_EQ(fileIn(1), u"werkpass.bmp"_s);
    EXPECT_EQ(boxText, QString());
}

TEST_F(FitConceptsTest, ARepaintOfPageNinePrintsOnceWithTheBoxFromTheRedraw)
{
    jumpTo(8);
    step(lesson->nextButton);
    // After forget, an empty pics.loads shows that the repaint loaded no picture again.
    forget();
    lesson->refresh();
    testing_support::settle();
    // A repaint is not a step, so track() is called by hand to read the box from the redrawn
    // records.
    track();
    int count = 0;
    for (const ui::DrawRecord& r : drawn)
        count += r.kind == ui::DrawRecord::Text && r.text == u"Hier is de maataanduiding 40 \u00b1 0,5 getekend."_s;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(pics.loads.empty());
    EXPECT_EQ(boxText, kLimits);
}

TEST_F(FitConceptsTest, TheSummaryDisablesBackAndTheLastPageOpensTheFitsQuiz)
{
    jumpTo(45);
    // From page 45, next leads onto the summary: back is disabled, no picture is shown and the
    // background is black.
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    const ui::DrawRecord* term = record(u"Tolerantie = "_s);
    const ui::DrawRecord* definition = record(u"Grootste grensmaat - kleinste grensmaat."_s);
    ASSERT_TRUE(term && definition);
    EXPECT_EQ(term->colour, colour(Palette::white));
    EXPECT_EQ(definition->colour, colour(Palette::lightCyan));
    EXPECT_EQ(definition->y1, term->y1);
    const ui::DrawRecord* last1 = record(u"Wanneer tevoren niet te zeggen is of het een losse"_s);
    const ui::DrawRecord* last2 = record(u"of vaste passing wordt."_s);
    ASSERT_TRUE(last1 && last2);
    // The closing lines start at x 22 × 135 = 2970, 400 apart, and the second ends at least 300
    // above y 7200.
    EXPECT_EQ(last1->x1, 22 * 135);
    EXPECT_EQ(last2->y1, last1->y1 + 400);
    EXPECT_LE(last2->y1 + 300, 7200);

    // Next on the summary hides the lesson, enables back again and asks the quiz once, for topic
    // 10.
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    EXPECT_TRUE(lesson->backButton->enabled());
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 10);
}

TEST_F(FitConceptsTest, AMissingPictureLeavesItsBoxEmptyAndTheSlideRunsOnIt)
{
    // With paslosa.bmp gone from the sizes, the second box stays null on page 35. The slide to
    // page 36 still takes its 63 steps to 1705.
    pics.sizes.remove(u"paslosa.bmp"_s);
    jumpTo(34);
    step(lesson->nextButton);
    EXPECT_TRUE(lesson->secondPicture->picture().isNull());
    EXPECT_EQ(fileIn(1), u"paslosg.bmp"_s);
    step(lesson->nextButton);
    EXPECT_EQ(slideSteps, 63);
    EXPECT_EQ(lesson->secondPicture->left(), 1705);
    EXPECT_TRUE(record(u"LOSSE PASSING."_s));
}

TEST_F(FitConceptsTest, TheListsOfPagesThirtyThreeAndFourStandClearOfTheirLeadLines)
{
    struct Case {
        int page;
        QString lead;
        QString item;
        int column;
    };
    // The item of the list stands on the lead line's row, at column (c − 1) × 135: 3915 for column
    // 30 and 5265 for column 40. It must start to the right of the lead line's end.
    const Case cases[] = {{33, u"Denk bijvoorbeeld maar aan:"_s, u"- As in een gat (lager)."_s, 30},
        {34, u"Er zijn 3 verschillende soorten passingen."_s, u"- Losse passing."_s, 40}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        jumpTo(k.page - 1);
        step(lesson->nextButton);
        const ui::DrawRecord* lead = record(k.lead);
        const ui::DrawRecord* item = record(k.item);
        ASSERT_TRUE(lead && item);
        EXPECT_EQ(item->y1, lead->y1);
        EXPECT_EQ(item->x1, (k.column - 1) * 135);
        EXPECT_LT(lead->x1 + lesson->canvas().textWidth(k.lead), item->x1);
    }
}

// The note beside the sketch of pages 9 to 14, drawn alone on a canvas.
TEST(FitConceptNotes, TheToleranceNoteEndsBlackAtThePageText)
{
    using canvas_test::pixelAt;
    // A bare canvas with its own log shows what drawToleranceNote draws, apart from any lesson.
    ui::Canvas c;
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    lessons::drawToleranceNote(c);
    EXPECT_EQ(pixelAt(c, 9000, 4900), colour(Palette::lightGrey));
    EXPECT_EQ(pixelAt(c, 6970, 4500), colour(Palette::black));
    EXPECT_EQ(canvas_test::textsOf(log), (std::vector<QString> {u"Maataanduiding is:"_s, u"40 \u00b1 0,5 mm"_s}));
    // The note leaves the pen black at y 5200, where the page text of these pages begins.
    EXPECT_EQ(c.foreColor(), colour(Palette::black));
    EXPECT_EQ(c.currentY(), 5200);
}

} // namespace
