// The chapter "ISO-Passingstelsel." driven through the lesson screen's
// buttons: pictures, the piston and the sliding shaft, the designation
// panel, the table exercises with their marks and gates, and the hand-over.
#include "state/session.h"
#include "ui/canvas_test_util.h"
#include "viewer/lesson_fixture.h"

#include "content/page_table_data.h"
#include "lessons/fits/iso_fits.h"
#include "lessons/fits/iso_fits_pages.h"
#include "menus/lesson_preparation.h"
#include "viewer/page_help_texts.h"

#include "platform/services.h"
#include "ui/fonts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>

#include <set>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

// Twelve picture names. SetUp gives each its own size, so fileIn can name the picture shown in a
// box.
const QStringList kFiles {u"cilinder.bmp"_s, u"zuiger.bmp"_s, u"aspassin.bmp"_s, u"assen.bmp"_s, u"rol.bmp"_s,
    u"rolas.bmp"_s, u"gaten.bmp"_s, u"aspass.bmp"_s, u"losspass.bmp"_s, u"overpass.bmp"_s, u"vasspass.bmp"_s,
    u"kwalcijf.bmp"_s};

// Fixture for the ISO-fits chapter. It is set up like the fit-concepts one and adds helpers to
// time actions, step with the table gate, sample the table area and reopen the screen.
class IsoFitsTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        for (int i = 0; i < kFiles.size(); ++i)
            pics.sizes.insert(kFiles[i], QSize(100 + 4 * i, 40 + 2 * i));
        viewer::ChapterRegistry::instance().add(u"LessonIsoFits", std::make_unique<lessons::LessonIsoFits>());
        state::session().subject = state::Subject::Fits;
        state::session().chapter = state::ChapterId::IsoFits;
        lesson->openAt(0);
        stage->screen(ui::ScreenId::SubMenu)->show();
        testing_support::settle();
        menus::PrepareFitTextPages(*stage);
        lesson->show();
        testing_support::settle();
        // The program's clock also paces the wipes of the text band.
        wipeSeconds = seconds([&] { lesson->wipeForward(); });
        forget();
    }
    double wipeSeconds = 0;

    // Picture boxes are matched by size, as in the fit-concepts fixture: empty when hidden or
    // null, "?" when no file has that size.
    QString fileIn(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        if (!p->visible() || p->picture().isNull())
            return {};
        for (auto it = pics.sizes.begin(); it != pics.sizes.end(); ++it)
            if (*it == p->picture().size())
                return it.key();
        return u"?"_s;
    }
    // Program-clock seconds that the action took. Wipes and slides run on that clock, so waits
    // show up here.
    double seconds(const std::function<void()>& action)
    {
        const double before = platform::clock().now();
        action();
        return platform::clock().now() - before;
    }
    // Steps once; on the exercise pages that want the other table, the
    // table button first.
    void next()
    {
        // Page 27 keeps next disabled until the hole table, itemSelector 2, is chosen. The forget
        // after it drops that click's records.
        if (lesson->currentPage() == 27 && lesson->itemSelector != 2)
            click(lesson->holesButton);
        forget();
        click(lesson->nextButton);
    }
    void walkTo(int page)
    {
        // Only ever goes forward; a page at or behind the current one does nothing.
        while (lesson->currentPage() < page)
            next();
    }
    const ui::DrawRecord* record(const QString& text) const
    {
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return &r;
        return nullptr;
    }
    // The table area as the pupil sees it.
    QImage table() const
    {
        // Half-resolution image of the table area: pixel (x, y) is the canvas pixel (2x, 2y),
        // taken from the canvas origin.
        QImage img(ui::px(5100) / 2, ui::px(7200) / 2, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixelColor(x, y, lesson->canvas().pixel(2 * x, 2 * y));
        return img;
    }
    void activate()
    {
        // Hiding and showing redraws the screen from the state it holds, as a reactivation does.
        lesson->hide();
        testing_support::settle();
        lesson->show();
        testing_support::settle();
    }
};

// Every printed line of the step inside its area: the text band on pages
// 1 to 18, the box beside the table on 19 to 37.
void expectInside(viewer::LessonScreen* lesson, const std::vector<ui::DrawRecord>& drawn, int page)
{
    ui::Canvas& c = lesson->canvas();
    const bool box = page >= 19;
    int lines = 0;
    for (const ui::DrawRecord& r : drawn) {
        if (r.kind != ui::DrawRecord::Text)
            continue;
        // A line belongs to the step when it is in the text band (y at least 5100) on pages 1 to
        // 18, or in the box beside the table (x at least 5300, y at least 830) from page 19 on.
        const bool ours = box ? (r.x1 >= 5300 && r.y1 >= 830) : r.y1 >= 5100;
        if (!ours)
            continue;
        SCOPED_TRACE(r.text.toStdString());
        ++lines;
        c.setFontSize(r.fontSize);
        // In the box a line must end above y 5045 and left of x 9600; in the band, above the
        // screen bottom and left of x 7855.
        EXPECT_LE(canvas_test::inkBottom(c, r), box ? 5045 : viewer::kScreenBottom);
        EXPECT_LE(r.x1 + c.textWidth(r.text), box ? 9600 : 7855);
    }
    c.setFontSize(12);
    EXPECT_GT(lines, 0);
}

TEST_F(IsoFitsTest, AWalkThroughTheChapterKeepsEveryPageInItsAreaAndReachesTheQuiz)
{
    struct Want {
        int page;
        QString picture1;
    };
    // Only the listed pages have their first picture checked. Pages 19 and 37 expect no picture.
    const std::map<int, QString> pictures {{1, u"cilinder.bmp"_s}, {3, u"cilinder.bmp"_s}, {4, u"aspassin.bmp"_s},
        {8, u"aspassin.bmp"_s}, {9, u"assen.bmp"_s}, {10, u"assen.bmp"_s}, {11, u"rol.bmp"_s}, {12, u"gaten.bmp"_s},
        {15, u"gaten.bmp"_s}, {16, u"aspassin.bmp"_s}, {17, u"kwalcijf.bmp"_s}, {18, u"kwalcijf.bmp"_s},
        {19, QString()}, {37, QString()}};
    for (int page = 1; page <= 37; ++page) {
        SCOPED_TRACE(page);
        next();
        ASSERT_EQ(lesson->currentPage(), page);
        expectInside(lesson, drawn, page);
        if (pictures.count(page))
            EXPECT_EQ(fileIn(1), pictures.at(page));
        EXPECT_EQ(lesson->shaftsButton->visible(), page >= 19);
    }
    for (int page = 36; page >= 1; --page) {
        SCOPED_TRACE(page);
        forget();
        click(lesson->backButton);
        ASSERT_EQ(lesson->currentPage(), page);
        expectInside(lesson, drawn, page);
        if (pictures.count(page))
            EXPECT_EQ(fileIn(1), pictures.at(page));
        EXPECT_EQ(lesson->shaftsButton->visible(), page >= 19);
    }
    click(lesson->backButton);
    EXPECT_EQ(lesson->canvas().backColor(), ui::colour(ui::Palette::black));
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());

    // walkTo goes through next(), so page 27's table gate is met on the way to the summary.
    walkTo(38);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->shaftsButton->visible());
    EXPECT_TRUE(record(u"Hoe hoger het cijfer, hoe groter de tolerantie."_s));
    click(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    ASSERT_EQ(quiz->requests.size(), 1u);
    // Leaving the summary asks the quiz once, for topic 11.
    EXPECT_EQ(quiz->requests[0].topic, 11);
}

TEST_F(IsoFitsTest, ThePistonGoesUpAndDownTwiceAndARepaintLeavesItAt1290)
{
    // The piston's four moves of 24 steps, at 0.01 s each, take 0.96 s. The piston then rests at
    // top 1290.
    double took = seconds([&] { next(); });
    EXPECT_NEAR(took / 0.01, 4 * 24, 0.5);
    EXPECT_EQ(lesson->secondPicture->top(), 1290);
    EXPECT_EQ(fileIn(2), u"zuiger.bmp"_s);
    forget();
    took = seconds([&] {
        lesson->refresh();
        testing_support::settle();
    });
    // The repaint takes no clock time and leaves the piston where it was.
    EXPECT_EQ(took, 0);
    EXPECT_EQ(lesson->secondPicture->top(), 1290);
    EXPECT_TRUE(record(u"Waarom is er een ISO-passingstelsel?"_s));
}

TEST_F(IsoFitsTest, TheShaftSlidesAlongTheHolesInTheStepsOfTheTable)
{
    walkTo(12);
    // On page 12 the shaft starts at 1700.
    EXPECT_EQ(lesson->secondPicture->left(), 1700);
    struct Case {
        bool forward;
        int page;
        double steps;
        double left;
        QString picture3;
    };
    // Steps are 0.01 s each, after the wipes are subtracted. Forward 12 to 13 takes 184 steps to
    // 4445. Going back, each slide is shorter and ends a little off: the return to 12 ends at 1705
    // and leaves box 3 empty.
    const Case cases[] = {{true, 13, 184, 4445, u"losspass.bmp"_s}, {true, 14, 84, 5695, u"overpass.bmp"_s},
        {true, 15, 36 + 24, 6225, u"vasspass.bmp"_s}, {false, 14, 13, 5710, u"overpass.bmp"_s},
        {false, 13, 28, 4485, u"losspass.bmp"_s}, {false, 12, 62, 1705, QString()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        forget();
        const double took = seconds([&] { click(k.forward ? lesson->nextButton : lesson->backButton); });
        ASSERT_EQ(lesson->currentPage(), k.page);
        const double wipe = double(wipes().size()) * wipeSeconds;
        EXPECT_NEAR((took - wipe) / 0.01, k.steps, 0.5);
        EXPECT_EQ(lesson->secondPicture->left(), k.left);
        EXPECT_EQ(fileIn(3), k.picture3);
    }
}

// "Verder" on page 12 slides the shaft to the loose fit before the page's
// text is printed; once the slide is over, the text band shows the five
// lines of page 13, as a repaint draws them.
TEST_F(IsoFitsTest, PageThirteensTextStandsOnceTheShaftHasSlidIn)
{
    walkTo(13);
    ASSERT_EQ(lesson->currentPage(), 13);
    EXPECT_EQ(lesson->secondPicture->left(), 4445);
    for (const lessons::PageLine& line : lessons::isofits::pageText(13))
        EXPECT_TRUE(record(line.text.toString())) << line.text.toString().toStdString();
    // The band runs from y 5100 down to the last row above the screen bottom, over x 0 to 7800, in
    // pixels.
    const QRect band(QPoint(0, ui::px(5100)), QPoint(ui::px(7800), ui::px(viewer::kScreenBottom) - 1));
    const QImage shown = lesson->canvas().display().copy(band);
    int lines = 0;
    bool inLine = false;
    // A row with a black pixel after a row without one starts a new line, so five runs of inked
    // rows mean the five lines of page 13.
    for (int y = 0; y < shown.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < shown.width() && !ink; ++x)
            ink = shown.pixelColor(x, y) == ui::colour(ui::Palette::black);
        lines += ink && !inLine;
        inLine = ink;
    }
    EXPECT_EQ(lines, 5);
    lesson->refresh();
    testing_support::settle();
    // A repaint must leave the band pixel for pixel as the slide left it.
    EXPECT_EQ(shown, lesson->canvas().display().copy(band));
}

TEST_F(IsoFitsTest, PageSixNamesTheEarlierLessonOnlyAfterItsQuiz)
{
    // An empty or all-blank result leaves the sentence out; any text with other characters makes
    // page 6 print it.
    const std::pair<QString, bool> cases[] = {{QString(), false}, {u"     "_s, false}, {u"ABCABCAbca 7"_s, true}};
    for (const auto& [result, present] : cases) {
        SCOPED_TRACE(result.toStdString());
        state::session().record.lessonResult[10] = result;
        // Standing on 5 and clicking next draws page 6 anew for each stored result.
        lesson->standOn(5);
        forget();
        click(lesson->nextButton);
        EXPECT_EQ(record(QString(lessons::isofits::kEarlierLesson.toString())) != nullptr, present);
        expectInside(lesson, drawn, 6);
    }
}

TEST_F(IsoFitsTest, PageSeventeenGivesTheRatioOfTheGrades)
{
    walkTo(17);
    EXPECT_TRUE(record(u"De tolerantie van 15g16 is wel 900 x zo groot als die van 15g1."_s));
}

TEST_F(IsoFitsTest, TheMarksAfterAnActivationEqualThoseAfterTheWalk)
{
    walkTo(20);
    const QImage plain = table();
    next();
    // The walk's page 20 is the unmarked reference image.
    EXPECT_FALSE(table() == plain); // the nominal-size column is marked
    click(lesson->backButton);
    EXPECT_TRUE(table() == plain);
    click(lesson->backButton);
    // For each page from 20 to 32, the table after a walk must equal the table after hide and
    // show.
    for (int page = 20; page <= 32; ++page) {
        SCOPED_TRACE(page);
        next();
        const QImage walked = table();
        activate();
        EXPECT_EQ(lesson->currentPage(), page);
        EXPECT_TRUE(table() == walked);
    }
    // Back down again, with the table switched to and fro on the way.
    for (int page = 31; page >= 20; --page) {
        SCOPED_TRACE(page);
        click(lesson->backButton);
        const QImage walked = table();
        // Only pages where both buttons are enabled allow the switch. itemSelector is read again
        // before the second click, so the pair goes to the other table and back.
        if (lesson->shaftsButton->enabled() && lesson->holesButton->enabled()) {
            click(lesson->itemSelector == 1 ? lesson->holesButton : lesson->shaftsButton);
            click(lesson->itemSelector == 1 ? lesson->holesButton : lesson->shaftsButton);
            EXPECT_TRUE(table() == walked);
        }
        activate();
        EXPECT_TRUE(table() == walked);
    }
}

TEST_F(IsoFitsTest, PageTwentyWantsTheShaftTableAndTwentySevenTheHoleTable)
{
    // Page 20 wants the shaft table. Choosing the holes disables next and prints the hint;
    // choosing the shafts again enables it.
    walkTo(20);
    EXPECT_TRUE(lesson->nextButton->enabled());
    click(lesson->holesButton);
    EXPECT_FALSE(lesson->nextButton->enabled());
    EXPECT_TRUE(printed(u"op 'assen' hieronder klikken."_s));
    forget();
    click(lesson->shaftsButton);
    EXPECT_TRUE(lesson->nextButton->enabled());
    EXPECT_TRUE(printed(u"Je kunt dus verder gaan."_s));
    walkTo(26);
    // Page 27 opens with next disabled until the hole table is chosen.
    click(lesson->nextButton);
    EXPECT_EQ(lesson->currentPage(), 27);
    EXPECT_FALSE(lesson->nextButton->enabled());
    forget();
    click(lesson->holesButton);
    EXPECT_TRUE(lesson->nextButton->enabled());
    EXPECT_TRUE(printed(u"Je kunt dus verder gaan."_s));
}

TEST_F(IsoFitsTest, LeavingAPageWithItsHelpMarkTakesTheMarkAway)
{
    walkTo(33);
    const QImage clean = table();
    for (int page : {34, 36}) {
        SCOPED_TRACE(page);
        walkTo(page);
        // Page 36's help mark is drawn on the shaft table, so that table is chosen first.
        if (page == 36 && lesson->itemSelector != 1)
            click(lesson->shaftsButton);
        const QImage before = table();
        click(lesson->helpButton);
        // Help draws the mark and changes the table; next takes the mark away and leaves the table
        // as it was before help.
        EXPECT_EQ(lesson->drawnTableMark, 1);
        EXPECT_FALSE(table() == before);
        click(lesson->nextButton);
        EXPECT_EQ(lesson->drawnTableMark, 0);
        EXPECT_TRUE(table() == before);
    }
    (void)clean;
}

// Every line of a worked example ends above the white panel's lower edge
// (y 5045), where the table's buttons begin.
void expectExampleInsideItsPanel(viewer::LessonScreen* lesson, const std::vector<ui::DrawRecord>& drawn)
{
    // Only text at x 5300 or more counts, and a worked example has at least 13 such lines.
    int lines = 0;
    for (const ui::DrawRecord& r : drawn)
        if (r.kind == ui::DrawRecord::Text && r.x1 >= 5300) {
            ++lines;
            EXPECT_LE(canvas_test::inkBottom(lesson->canvas(), r), 5045) << r.text.toStdString();
        }
    EXPECT_GE(lines, 13);
}

TEST_F(IsoFitsTest, TheTableViewerShowsTheShaftExample)
{
    lesson->hide();
    testing_support::settle();
    state::session().chapter = state::ChapterId::IsoFitsTables;
    // itemSelector 0 and toolPanel 3 before show. show chooses the shaft table (itemSelector 1)
    // and prints its example.
    lesson->itemSelector = 0;
    lesson->toolPanel = 3; // the turning chapter's last panel leaves the table choice alone
    forget();
    lesson->show();
    testing_support::settle();
    EXPECT_EQ(lesson->itemSelector, 1);
    EXPECT_TRUE(printed(u"Voorbeeld ==> 15p6"_s));
    EXPECT_TRUE(printed(u"15 + 0,029 = 15,029 mm."_s));
    expectExampleInsideItsPanel(lesson, drawn);
    // The sub-menu's table button shows the two table buttons.
    lesson->shaftsButton->setVisible(true);
    lesson->holesButton->setVisible(true);
    forget();
    click(lesson->holesButton);
    EXPECT_TRUE(printed(u"Voorbeeld ==> 80K6"_s));
    EXPECT_TRUE(printed(u"80 - 0,015 = 79,985 mm."_s));
    expectExampleInsideItsPanel(lesson, drawn);
}

TEST_F(IsoFitsTest, PressesAndPaintsDuringThePistonAnimationAreDropped)
{
    // Queued now, these arrive while the piston moves: the clock's wait
    // lets pending events run.
    bool arrived = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            arrived = true;
            testing_support::click(lesson->nextButton);
            testing_support::click(lesson->helpButton);
            lesson->refresh();
        },
        Qt::QueuedConnection);
    // The queued presses and repaint arrive during the piston's animation. The page stays 1, the
    // piston ends at 1290 and the timing is still 96 steps.
    const double took = seconds([&] { next(); });
    testing_support::settle();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(lesson->currentPage(), 1);
    EXPECT_EQ(lesson->secondPicture->top(), 1290);
    EXPECT_NEAR(took / 0.01, 4 * 24, 0.5);
}

TEST_F(IsoFitsTest, TheSummaryStaysOnTheScreen)
{
    // From page 37, next leads onto the summary. Its last line must be white and end at least 300
    // above y 7200.
    lesson->standOn(37);
    forget();
    click(lesson->nextButton);
    const ui::DrawRecord* last = record(u"Hoe hoger het cijfer, hoe groter de tolerantie."_s);
    ASSERT_TRUE(last);
    EXPECT_LE(last->y1 + 300, 7200);
    EXPECT_EQ(last->colour, ui::colour(ui::Palette::white));
}

// Each page, the summary and each help row of the chapter as one text, its
// lines joined, so that a range broken over two lines is read whole.
QStringList chapterTexts()
{
    using namespace lessons::isofits;
    // Texts are appended in page order starting at page 0, so texts[page] is that page's text. The
    // summary and the help rows follow.
    QStringList texts;
    // Gathers each line's text together with the text of its tab items.
    auto addLines = [](QStringList& words, std::span<const lessons::PageLine> lines) {
        for (const lessons::PageLine& line : lines) {
            words << line.text.toString();
            for (const lessons::TabItem& item : line.items)
                words << item.text.toString();
        }
    };
    auto addPieces = [](QStringList& words, std::span<const std::span<const Piece>> lines) {
        for (std::span<const Piece> pieces : lines)
            for (const Piece& p : pieces)
                words << p.text.toString();
    };
    for (int page = 0; page <= kLastContentPage; ++page) {
        QStringList words {heading(page).toString()};
        addLines(words, pageText(page));
        addPieces(words, pieceLines(page));
        addLines(words, middleText(page));
        addPieces(words, secondPieceLines(page));
        addLines(words, pageTextAfter(page));
        // The gate lines for both tables are added, so that either table's message is checked.
        for (bool shafts : {true, false})
            addLines(words, gateLines(page, shafts));
        for (QStringView line : panel(page).lines)
            words << line.toString();
        texts << words.join(u' ');
    }
    QStringList summary;
    for (const SummaryLine& line : summaryLines())
        summary << line.text.toString();
    texts << summary.join(u' ');
    for (const viewer::HelpTable& table : viewer::helpTables())
        if (table.chapter == state::ChapterId::IsoFits)
            for (const viewer::HelpRow& row : table.rows)
                if (row.showsMessage())
                    texts << QString::fromUtf16(row.title) + u' ' + viewer::helpText(row).replace(u"\r\n"_s, u" "_s);
    return texts;
}

// The kind letters come in three ranges: a to h loose, j to n transition,
// p to z interference (capitals for holes). No page, summary or help of the
// chapter may name another range, such as K to N for the transition fits.
TEST(IsoFitsTexts, EveryRangeOfKindLettersIsOneKindOfFit)
{
    // A single letter with no word character on either side, then "-" with optional spaces or "tot
    // en met", then another single letter. For example, "j - n" gives j and n.
    const QRegularExpression range(u"(?<!\\w)([A-Za-z])(?:\\s*-\\s*|\\s+tot\\s+en\\s+met\\s+)([A-Za-z])(?!\\w)"_s);
    const QStringList kinds {u"AH"_s, u"JN"_s, u"PZ"_s, u"AZ"_s}; // AZ: the whole alphabet
    int transitionRanges = 0;
    for (const QString& text : chapterTexts()) {
        for (auto it = range.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString first = m.captured(1), last = m.captured(2);
            SCOPED_TRACE(text.toStdString());
            // Both ends must have the same case, and the pair, read in capitals, must be one of
            // the four listed ranges. "K tot en met N", for example, gives KN and fails.
            EXPECT_EQ(first.isUpper(), last.isUpper()) << m.captured().toStdString();
            EXPECT_TRUE(kinds.contains((first + last).toUpper())) << m.captured().toStdString();
            transitionRanges += (first + last).toUpper() == u"JN"_s ? 1 : 0;
        }
    }
    // Pages 10, 13 and 14, the summary's two and help page 10.
    EXPECT_EQ(transitionRanges, 6);
}

} // namespace

namespace {

// Pages 19 to 37 teach the look-up beside the table; a size range they name
// ("30 - 50", "18 tot en met 30") must be a row of that table, or the pupil
// looks for a row that is not there.
TEST(IsoFitsTexts, EverySizeRangeThePagesBesideTheTableNameIsARowOfIt)
{
    // Two whole numbers, neither touching a digit or comma, with whitespace on both sides of "-"
    // or of "tot en met". This keeps decimals such as "0,5" out.
    const QRegularExpression range(
        u"(?<![\\d,])(\\d+)\\s+(?:-|tot\\s+en\\s+met)\\s+(\\d+)(?![\\d,])"_s, QRegularExpression::CaseInsensitiveOption);
    // Ranges the shaft half of the table lists as rows, taken as its over and upTo values.
    std::set<std::pair<QString, QString>> rows;
    for (const content::IsoRow& row : content::isoRows(content::IsoHalf::Shafts))
        rows.insert({row.over.toString(), row.upTo.toString()});
    const QStringList texts = chapterTexts();
    int named = 0;
    // Only the pages beside the table are scanned; the summary and the help texts are left out.
    for (int page = 19; page <= lessons::isofits::kLastContentPage; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        for (auto it = range.globalMatch(texts[page]); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_TRUE(rows.count({m.captured(1), m.captured(2)}) == 1) << m.captured().toStdString();
            ++named;
        }
    }
    // Pages 28, 31 (four), 34 and 36.
    EXPECT_GE(named, 7);
}

} // namespace
