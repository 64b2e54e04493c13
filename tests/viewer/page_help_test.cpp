// The "Help" button of the lesson screen, pressed as a pupil presses it: the
// box it shows, the pages where it stays silent, the hand tap and the ISO
// table's look-up mark, and that the page behind the box stays as it was.
#include "lesson_fixture.h"
#include "state/session.h"

#include "menus/lesson_preparation.h"
#include "viewer/chapter_pages.h"
#include "viewer/chapter_table.h"
#include "viewer/page_help_texts.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <vector>

namespace viewer_test {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::DialogRecord;
using testing_support::settle;
using ui::colour;
using ui::Palette;
using Sb = state::Subject;
using Id = state::ChapterId;

// The subject whose sub-menu opens a chapter: its own row's, or the fit
// subject for the ISO table viewer, which has no chapter procedure.
state::Subject subjectOf(Id chapter)
{
    const viewer::ChapterRow* row = viewer::chapterOf(chapter);
    // Both openOn and pageHelp get this subject in the every-page test, so the screen and the
    // expected effect are worked out for the same subject.
    return row ? row->subject : Sb::Fits;
}

// Everything of the screen and the session a press of Help must leave
// alone (bar its two effects).
struct Seen {
    state::Subject subject;
    state::ChapterId chapter;
    // Page, previous page, pointing, the repaint flag, the selected table and the drawn mark are
    // all compared. A press that turns the page, selects a table or leaves a mark set therefore
    // makes two snapshots unequal.
    int page, previous, pointing, noRepaintMarked, itemSelector, drawnTableMark;
    int millingPanel2;
    // A picture box is caught by its visibility, its place and size, and the cache key of its
    // picture. Setting a different picture object changes the key even when the size stays the
    // same.
    struct Box {
        bool visible;
        QRectF geometry;
        qint64 picture;
        bool operator==(const Box&) const = default;
    };
    // Slots are indexed by control number. Slot 0 of each array is never filled by seen(), so it
    // stays default in both snapshots and always compares equal.
    std::array<Box, 6> boxes;
    std::array<QString, 7> texts;
    std::array<bool, 13> buttonsShown;
    // QImage equality compares pixel contents, so any pixel drawn on the canvas makes the
    // snapshots differ.
    QImage display;
    bool operator==(const Seen&) const = default;
};

// Adds helpers on top of LessonTest that open a chapter on a given page, press Help, and snapshot
// or filter what the fixture recorded.
class PageHelpTest : public LessonTest {
protected:
    // The chapter open on `page`, as reading to it leaves the screen.
    void openOn(state::Subject subject, Id chapter, int page)
    {
        // The registry is emptied before the chapter's first procedure is played. Each open then
        // starts from what that one procedure registers, not from an earlier case's chapter.
        viewer::ChapterRegistry::instance().clear();
        // Chapters without rows, such as the table viewer or Id::None, play no procedure and go
        // straight to open.
        if (const std::vector<const viewer::ChapterRow*> rows = viewer::chapterRows(chapter); !rows.empty())
            play(rows.front()->procedure);
        open(subject, chapter);
        lesson->standOn(page);
        // Clearing the records after reaching the page means later checks on drawn, calls, events
        // and loads see only what the Help press itself did.
        forget();
    }
    void pressHelp() { click(lesson->helpButton); }
    // This log grows across the cases of one test, so the tests compare its size before and after
    // a press rather than with zero.
    const std::vector<DialogRecord>& boxes() const { return dialogs.shown(); }

    Seen seen() const
    {
        // The braces follow Seen's field order; the three empty braces leave boxes, texts and
        // buttons default for the loops below. The milling panel's material pointer is
        // dereferenced, so it must be non-null on every page.
        Seen v {state::session().subject, state::session().chapter, lesson->currentPage(), lesson->previousPage(),
            lesson->pointing(), ui::Dispatcher::instance().noRepaintMarked(lesson), lesson->itemSelector,
            lesson->drawnTableMark, *lesson->toolPanelMaterial(state::Subject::Milling, 2), {}, {}, {},
            lesson->canvas().display()};
        // Pictures are numbered 1 to 5, panel texts 1 to 6 and buttons 1 to 12, matching the slots
        // the arrays leave after slot 0.
        for (int n = 1; n <= 5; ++n) {
            const ui::PictureBox* p = lesson->picture(n);
            v.boxes[n] = {p->visible(), QRectF(p->left(), p->top(), p->width(), p->height()), p->picture().cacheKey()};
        }
        for (int n = 1; n <= 6; ++n)
            v.texts[n] = lesson->panelBox(n)->text();
        for (int n = 1; n <= 12; ++n)
            v.buttonsShown[n] = lesson->button(n)->visible();
        return v;
    }
    std::vector<ui::DrawRecord> filledBoxes() const
    {
        std::vector<ui::DrawRecord> out;
        // Only filled boxes are kept, in the order they were drawn, so a test can match the
        // sequence of look-up marks one by one.
        for (const auto& r : drawn)
            if (r.kind == ui::DrawRecord::BoxFilled)
                out.push_back(r);
        return out;
    }
    // Some colour under the ISO table's place, so that an inverted box shows.
    void paintSomethingUnderTheTable()
    {
        ui::Canvas& c = lesson->canvas();
        // A light grey box over the whole area and a light red one inside it give XOR-drawn white
        // boxes something to invert. The inverted pixels then differ from the snapshot in a way
        // the pixel checks can see.
        c.line(0, 0, 5100, 7615, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
        c.line(500, 2000, 3000, 5000, colour(Palette::lightRed), ui::BoxKind::BoxFilled);
        // The two background boxes are forgotten here, so drawn and filledBoxes later hold only
        // the boxes the Help press draws.
        forget();
    }
};

// A test double that also runs a check while the box is open.
class WatchingDialogs : public testing_support::ScriptedDialogs {
public:
    // Runs before the scripted answer is recorded and returned, i.e. while the viewer is still
    // waiting on the box; left empty it does nothing.
    std::function<void()> whileOpen;
    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override
    {
        if (whileOpen)
            whileOpen();
        // Delegating keeps the base class's record of the box and its scripted answer, which the
        // tests read through shown().
        return ScriptedDialogs::msgBox(text, style, title, keepClear);
    }
};

TEST_F(PageHelpTest, TheBoxShowsThePagesRowWithOnlyOkAndTheInformationIcon)
{
    struct Case {
        state::Subject subject;
        Id chapter;
        int page;
        const char* title;
        const char* line; // a line the text holds
    };
    const Case cases[] = {
        {Sb::Turning, Id::TurningTools, 0, "BEITELVORMEN en BEWERKEN.", "snelstalen vlakbeitel wilt zien, dan moet je"},
        {Sb::Milling, Id::Milling, 12, "Losbreken.", "de sleutel."},
        {Sb::DrillingReaming, Id::Drilling, 16, "Toets.", "staan hier nog eens op het scherm."},
        {Sb::DrillingReaming, Id::Reaming, 20, "Kegelpen.", "gaten voor kegelpennen (conus 1:50)."},
        {Sb::Threads, Id::Threads, 21, "Buitendiameter.", "aanduiding M16."},
        {Sb::Threads, Id::Fasteners, 10, "Overhoekse maat.", ""},
        {Sb::Threads, Id::TappingDieCutting, 16, "Hand- en machinetappen.", "ook een handtap getekend."},
        {Sb::Fits, Id::IsoFits, 14, "Van A-Z.", "6 - Tolerantie As."},
        {Sb::Fits, Id::FitConcepts, 46, "Toets.", "je de toets goed maken."},
        {Sb::Fits, Id::IsoFitsTables, 3, "Passing Tabellen.", "Voor assen klik je op assen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.chapter) << " page " << c.page);
        // Counting before the open as well as the press means a box raised by openOn itself would
        // also fail the exact one-box check below.
        const size_t before = boxes().size();
        openOn(c.subject, c.chapter, c.page);
        pressHelp();
        ASSERT_EQ(boxes().size(), before + 1);
        const DialogRecord& box = boxes().back();
        EXPECT_EQ(box.title.toStdString(), c.title);
        // Both flags must be set together: one OK button plus the information icon, as a single
        // combined style value.
        EXPECT_EQ(box.style, platform::MsgBox::OkOnly | platform::MsgBox::Information);
        // The text is split on CRLF and the line must equal one whole line. An empty expected
        // line, as for the fasteners page, checks only title and style.
        EXPECT_TRUE(box.text.split(u"\r\n"_s).contains(QString::fromUtf8(c.line)) || !*c.line);
    }
}

TEST_F(PageHelpTest, TheConditionsReadTheScreenAndThePupilAsTheyAreNow)
{
    struct Case {
        state::Subject subject;
        Id chapter;
        int page;
        int material; // milling panel 2
        int selector; // the ISO table on the screen
        const char* result; // the tenth lesson result
        const char* title; // nullptr: no box
        const char* line; // a line the text holds, or "-" plus one it does not
    };
    const Case cases[] = {
        {Sb::Milling, Id::Milling, 6, 1, 0, "", "Links of rechts.", "aan de rechterzijde getekend."},
        {Sb::Milling, Id::Milling, 6, 2, 0, "", "Links of rechts.", "aan de linkerzijde getekend."},
        {Sb::Fits, Id::IsoFits, 4, 0, 0, "ABCABCAbca 7   ", "Aanduidingen.", "les besproken."},
        {Sb::Fits, Id::IsoFits, 4, 0, 0, "               ", "Aanduidingen.", "-les besproken."},
        {Sb::Fits, Id::IsoFits, 4, 0, 0, "           V   ", "Aanduidingen.", "-les besproken."},
        {Sb::Fits, Id::IsoFits, 20, 0, 0, "", nullptr, nullptr},
        {Sb::Fits, Id::IsoFits, 20, 0, 1, "", "Grensmaten.", "De aanduiding is dus 15g6."},
        {Sb::Fits, Id::IsoFits, 20, 0, 2, "", "Eerst assen, dan verder.", "op de knop waarop 'assen' staat klikken."},
        {Sb::Fits, Id::IsoFits, 27, 0, 0, "", nullptr, nullptr},
        {Sb::Fits, Id::IsoFits, 27, 0, 1, "", "Eerst GATEN, dan verder.", "op de knop waarop 'GATEN' staat klikken."},
        {Sb::Fits, Id::IsoFits, 27, 0, 2, "", "Grensmaten.", "De aanduiding is 50D9."},
        {Sb::Fits, Id::IsoFits, 33, 0, 0, "", "Moeilijk, vind je ook niet?",
            "De tabel voor gaten staat op het scherm."},
        {Sb::Fits, Id::IsoFits, 33, 0, 1, "", "Moeilijk, vind je ook niet?", "Klik dus eerst op 'GATEN'."},
        {Sb::Fits, Id::IsoFits, 33, 0, 2, "", "Moeilijk, vind je ook niet?", "- Kijk waar H7 staat."},
        {Sb::Fits, Id::IsoFits, 35, 0, 0, "", "ISO-passingstelsel.", "- Kijk waar p6 staat."},
        {Sb::Fits, Id::IsoFits, 35, 0, 1, "", "ISO-passingstelsel.", "De tabel voor assen staat op het scherm."},
        {Sb::Fits, Id::IsoFits, 35, 0, 2, "", "ISO-passingstelsel.", "Klik dus eerst op 'assen'."},
        {Sb::Fits, Id::IsoFits, 36, 0, 0, "", nullptr, nullptr},
        {Sb::Fits, Id::IsoFits, 36, 0, 1, "", nullptr, nullptr},
        {Sb::Fits, Id::IsoFits, 36, 0, 2, "", "ISO-passingstelsel.", "Nu staat de tabel voor GATEN op het scherm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.chapter) << " page " << c.page << " panel " << c.material << " table "
                                        << c.selector << " result '" << c.result << "'");
        // The material, the tenth lesson result and the table selector are set after the page is
        // reached. The press must therefore read their present values, not what reading to the
        // page left.
        openOn(c.subject, c.chapter, c.page);
        *lesson->toolPanelMaterial(state::Subject::Milling, 2) = c.material;
        state::session().record.lessonResult[10] = QString::fromLatin1(c.result);
        lesson->itemSelector = c.selector;
        const size_t before = boxes().size();
        pressHelp();
        // A null title means the page stays silent for this screen state; no text check follows.
        if (!c.title) {
            EXPECT_EQ(boxes().size(), before);
            continue;
        }
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().title.toStdString(), c.title);
        const QStringList lines = boxes().back().text.split(u"\r\n"_s);
        // A leading '-' turns the check around. The text after it must not be any whole line of
        // the box, as for the blank or partial lesson results.
        if (c.line[0] == '-')
            EXPECT_FALSE(lines.contains(QString::fromUtf8(c.line + 1)));
        else
            EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line)));
    }
}

TEST_F(PageHelpTest, PagesWithoutARowAreSilentAndTheFallbacksShowOnlyOk)
{
    struct Silent {
        state::Subject subject;
        Id chapter;
        int page;
    };
    // The page that hands over to the quiz, of every chapter that has no
    // answer for a page without a row, and the tables.
    std::vector<Silent> silent {
        {Sb::DrillingReaming, Id::ReamingDrillSizes, 0}, {Sb::Threads, Id::TappingSpeedTable, 0}};
    // IsoFits appears in the fallback part below, so it must carry noHelpFallback. Otherwise its
    // hand-over page would also land here, and the two parts would disagree.
    for (const viewer::ChapterRow& row : viewer::chapterTable())
        if (row.handOverPage != viewer::kNone && !viewer::chapterPages(row.chapter)->noHelpFallback)
            silent.push_back({row.subject, row.chapter, row.handOverPage});
    for (const Silent& s : silent) {
        SCOPED_TRACE(testing::Message() << int(s.chapter) << " page " << s.page);
        openOn(s.subject, s.chapter, s.page);
        const Seen before = seen();
        const size_t shown = boxes().size();
        pressHelp();
        EXPECT_EQ(boxes().size(), shown);
        // Besides no box, a silent press must leave the whole snapshot equal, draw nothing and not
        // beep.
        EXPECT_EQ(seen(), before);
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(sound.beeps, 0);
    }
    struct Fallback {
        state::Subject subject;
        Id chapter;
        int page;
        const char* text;
    };
    for (const Fallback& f :
        {Fallback {Sb::Fits, Id::IsoFits, viewer::chapterOf(Id::IsoFits)->handOverPage, "Geen hulp beschikbaar."},
            Fallback {Sb::None, Id::None, 0, "Nog niet klaar."}}) {
        SCOPED_TRACE(f.text);
        openOn(f.subject, f.chapter, f.page);
        const size_t shown = boxes().size();
        pressHelp();
        ASSERT_EQ(boxes().size(), shown + 1);
        const DialogRecord& box = boxes().back();
        EXPECT_EQ(box.text.toStdString(), f.text);
        EXPECT_EQ(box.style, platform::MsgBox::OkOnly);
        // The layout is built from the style alone. Plain OkOnly must give exactly one OK button
        // and no icon, and boxTitle must turn the box's title into the fixed application title.
        const ui::MsgBoxLayout layout = ui::msgBoxLayout(box.style);
        ASSERT_EQ(layout.buttons.size(), 1u);
        EXPECT_EQ(layout.buttons[0].label.toStdString(), "OK");
        EXPECT_EQ(layout.icon, QMessageBox::NoIcon);
        EXPECT_EQ(ui::boxTitle(box.title).toStdString(), "KORVANEX");
    }
}

TEST_F(PageHelpTest, TappingPageSixteenPlacesTheHandTapOnlyAfterTheBoxIsClosed)
{
    WatchingDialogs watching;
    platform::services().dialogs = &watching;
    // Registered sizes make the picture loader hand back pictures of these sizes, which the
    // geometry checks below depend on.
    pics.sizes.insert(u"tap1e.bmp"_s, QSize(40, 150));
    pics.sizes.insert(u"tap2e.bmp"_s, QSize(300, 60));
    openOn(Sb::Threads, Id::TappingDieCutting, 16);
    // Page 15 left a tap of its own in secondPicture, hidden by page 16.
    lesson->secondPicture->setPicture(viewer::loadPicture(u"tap2e.bmp"));
    lesson->secondPicture->move(500, 2000);
    lesson->secondPicture->setVisible(false);
    settle();
    // The load of tap2e.bmp above is forgotten here, so pics.loads per press holds only the hand
    // tap.
    forget();

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // Filled by the hook while the box is open, so the check can prove the hand tap is not
        // placed before the box closes.
        std::optional<Seen::Box> whileOpen;
        watching.whileOpen = [&] {
            const ui::PictureBox* p = lesson->secondPicture;
            whileOpen = Seen::Box {
                p->visible(), QRectF(p->left(), p->top(), p->width(), p->height()), p->picture().cacheKey()};
        };
        pressHelp();
        ASSERT_EQ(watching.shown().size(), size_t(press));
        EXPECT_EQ(watching.shown().back().title.toStdString(), "Hand- en machinetappen.");
        ASSERT_TRUE(whileOpen.has_value());
        // Only the first press starts from the hidden leftover; by the second press the hand tap
        // from the first is already shown.
        if (press == 1) {
            EXPECT_FALSE(whileOpen->visible);
            EXPECT_EQ(whileOpen->geometry.topLeft(), QPointF(500, 2000));
        }
        const ui::PictureBox* p = lesson->secondPicture;
        EXPECT_TRUE(p->visible());
        EXPECT_EQ(p->picture().size(), QSize(40, 150));
        // The 40-pixel picture gives a width of 40 × 15 = 600. Centred on x 4800 this puts the
        // left edge at 4800 − 300 = 4500, with the top at 3000.
        EXPECT_DOUBLE_EQ(p->width(), 40 * 15.0);
        EXPECT_DOUBLE_EQ(p->left(), 4800 - 40 * 15.0 / 2);
        EXPECT_DOUBLE_EQ(p->top(), 3000);
        // The page is not drawn again behind the box or after it.
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(drawn.empty());
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
        EXPECT_EQ(lesson->currentPage(), 16);
        // One load per press, since forget() at the end of each round clears the list.
        EXPECT_EQ(pics.loads, std::vector<QString> {u"tap1e.bmp"_s});
        forget();
    }
}

TEST_F(PageHelpTest, AMissingHandTapLeavesTheBoxEmptyAtItsSize)
{
    // No size is registered for tap1e.bmp here, so the load yields a null picture.
    openOn(Sb::Threads, Id::TappingDieCutting, 16);
    lesson->secondPicture->move(500, 2000, 900, 600);
    pressHelp();
    const ui::PictureBox* p = lesson->secondPicture;
    EXPECT_TRUE(p->visible());
    EXPECT_TRUE(p->picture().isNull());
    EXPECT_DOUBLE_EQ(p->width(), 900);
    // The box keeps the 900 width set just above and is still centred on 4800: 4800 − 450 = 4350.
    EXPECT_DOUBLE_EQ(p->left(), 4800 - 450);
    EXPECT_DOUBLE_EQ(p->top(), 3000);
    EXPECT_EQ(dialogs.shown().size(), 1u); // the help, and no box about the file
}

TEST_F(PageHelpTest, IsoPageThirtyFourSwitchesTheLookUpMarkAndTheSecondPressRestoresEveryPixel)
{
    struct Case {
        int selector;
        std::vector<QRectF> boxes; // drawn in this order
    };
    // The row box spans y 3390 to 3890, so the point (4000, 3600) lies inside it and (4000, 3000)
    // lies above it.
    const QRectF row(QPointF(100, 3390), QPointF(5050, 3890));
    // Selectors 1 and 2 add a column box after the row box; selector 0 draws only the row box.
    const Case cases[] = {
        {1, {row, QRectF(QPointF(1100, 800), QPointF(1620, 6860))}},
        {2, {row, QRectF(QPointF(2125, 1480), QPointF(2615, 6860))}},
        {0, {row}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        openOn(Sb::Fits, Id::IsoFits, 34);
        lesson->itemSelector = c.selector;
        // The mark is cleared by hand so the first press always draws, whatever reading to page 34
        // left.
        lesson->drawnTableMark = 0;
        paintSomethingUnderTheTable();
        const QImage table = lesson->canvas().display();

        // The screen is busy while the mark is drawn.
        std::vector<bool> busyWhileDrawing;
        auto blit = lesson->canvas().onDisplayChanged;
        // Every display update records whether the lesson was busy, then is passed on to the
        // handler that was already installed.
        lesson->canvas().onDisplayChanged = [&](const QRect& r) {
            busyWhileDrawing.push_back(lesson->busy());
            if (blit)
                blit(r);
        };

        pressHelp();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(lesson->drawnTableMark, 1);
        const auto filled = filledBoxes();
        ASSERT_EQ(filled.size(), c.boxes.size());
        for (size_t i = 0; i < filled.size(); ++i) {
            EXPECT_EQ(QRectF(QPointF(filled[i].x1, filled[i].y1), QPointF(filled[i].x2, filled[i].y2)), c.boxes[i]);
            // XOR with white means drawing the same boxes a second time restores every pixel,
            // which the second press relies on.
            EXPECT_EQ(filled[i].mode, ui::Canvas::XorPen);
            EXPECT_EQ(filled[i].colour, colour(Palette::white));
        }
        EXPECT_EQ(lesson->canvas().drawMode(), ui::Canvas::CopyPen);
        // Inside the row box, outside the column box, the table is inverted.
        EXPECT_NE(pixelAt(4000, 3600), table.pixelColor(ui::px(4000), ui::px(3600)));
        EXPECT_EQ(pixelAt(4000, 3000), table.pixelColor(ui::px(4000), ui::px(3000)));
        ASSERT_FALSE(busyWhileDrawing.empty());
        // Every display update during drawing must have happened while busy, and busy must be off
        // again once the press returns.
        EXPECT_EQ(std::count(busyWhileDrawing.begin(), busyWhileDrawing.end(), false), 0);
        EXPECT_FALSE(lesson->busy());

        pressHelp();
        EXPECT_EQ(lesson->drawnTableMark, 0);
        // The second press draws the same boxes again with XOR, so the image equals the snapshot
        // taken before the first press.
        EXPECT_EQ(lesson->canvas().display(), table);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(events.empty());
        // Puts back the original handler so the next case's wrapper does not stack on this one.
        lesson->canvas().onDisplayChanged = blit;
    }
}

TEST_F(PageHelpTest, IsoPageThirtySixMarksP6OnTheShaftTableAndAsksForItOnTheHoleTable)
{
    openOn(Sb::Fits, Id::IsoFits, 36);
    lesson->itemSelector = 2;
    paintSomethingUnderTheTable();
    const QImage table = lesson->canvas().display();
    // With the hole table shown (selector 2), page 36 only shows the box and draws no mark.
    pressHelp();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(u"Nu staat de tabel voor GATEN op het scherm."_s));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(lesson->canvas().display(), table);
    EXPECT_EQ(lesson->drawnTableMark, 0);

    lesson->itemSelector = 1;
    pressHelp();
    // With the shaft table shown (selector 1), the press marks instead of asking, so no second box
    // appears.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    const auto filled = filledBoxes();
    ASSERT_EQ(filled.size(), 2u);
    // The second filled box is the p6 column, x 4085 to 4575, drawn after the row box.
    EXPECT_EQ(filled[1].x1, 4085);
    EXPECT_EQ(filled[1].x2, 4575);
    EXPECT_EQ(lesson->drawnTableMark, 1);
    pressHelp();
    EXPECT_EQ(lesson->drawnTableMark, 0);
    EXPECT_EQ(lesson->canvas().display(), table);
}

// The table a page shows (the lesson's item selector) a test of its own, so
// that each stays well inside its time limit under the sanitizers.
class PageHelpOnEveryPage : public PageHelpTest, public testing::WithParamInterface<int> { };

TEST_P(PageHelpOnEveryPage, HelpOnEveryPageLeavesThePageAsItWasAndRaisesNoPaint)
{
    const int selector = GetParam();
    int presses = 0;
    for (const viewer::HelpTable& table : viewer::helpTables()) {
        const state::Subject subject = subjectOf(table.chapter);
        for (const viewer::HelpRow& row : table.rows) {
            // A row valid from any page is tried on page 5.
            const int page = row.firstPage == viewer::kFirstPageAny ? 5 : row.firstPage;
            SCOPED_TRACE(testing::Message()
                << QString::fromUtf16(table.name).toStdString() << " page " << page << " table " << selector);
            openOn(subject, table.chapter, page);
            lesson->itemSelector = selector;
            // A page with no help yields a default PageHelp, and its effect picks which of the two
            // checks below applies.
            const viewer::HelpEffect effect = viewer::pageHelp(subject, table.chapter, page, {0, selector, {}})
                                                  .value_or(viewer::PageHelp {})
                                                  .effect;
            const Seen before = seen();
            pressHelp();
            ++presses;
            // Showing the hand tap's box raises the paint every shown
            // control raises; it is dropped (no Paint handler runs).
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(wipes().empty());
            if (effect == viewer::HelpEffect::None) {
                EXPECT_EQ(seen(), before);
                EXPECT_TRUE(drawn.empty());
            } else {
                // Pressed again, the mark is gone; the hand tap stays.
                if (effect == viewer::HelpEffect::ToggleLookupMark)
                    pressHelp();
                Seen after = seen();
                // Picture 2 is left out of the comparison because the hand tap stays placed after
                // the box.
                after.boxes[2] = before.boxes[2];
                EXPECT_EQ(after, before);
            }
            // Hiding picture 2 keeps one row's hand tap from showing in the next row's snapshot.
            lesson->hidePicture(2);
            settle();
        }
    }
    // More than 250 presses per selector shows the loop really walked the help tables rather than
    // finding them empty.
    EXPECT_GT(presses, 750 / 3);
}

// One instance per table selector, 0, 1 and 2, named Selector0 to Selector2.
INSTANTIATE_TEST_SUITE_P(Tables, PageHelpOnEveryPage, testing::Values(0, 1, 2),
    [](const testing::TestParamInfo<int>& info) { return "Selector" + std::to_string(info.param); });

TEST_F(PageHelpTest, TheMarkOfAPageLeftIsRemovedOnlyWhileItIsOnTheTable)
{
    for (int page : {34, 36}) {
        SCOPED_TRACE(page);
        openOn(Sb::Fits, Id::IsoFits, page);
        lesson->itemSelector = 1;
        paintSomethingUnderTheTable();
        const QImage table = lesson->canvas().display();
        pressHelp();
        ASSERT_EQ(lesson->drawnTableMark, 1);
        // With the mark on the table, removal draws it out again and clears drawnTableMark.
        lesson->removeLookupMark(page);
        EXPECT_EQ(lesson->drawnTableMark, 0);
        EXPECT_EQ(lesson->canvas().display(), table);
        // No mark on the table: nothing is drawn.
        forget();
        // A second removal finds drawnTableMark at 0, so nothing is drawn and the image stays as
        // it was.
        lesson->removeLookupMark(page);
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(lesson->canvas().display(), table);
    }
}

TEST_F(PageHelpTest, HelpPressedDuringAPageStepIsDropped)
{
    // A clock that presses Help at the first wait of the wipe.
    class PressingClock : public testing_support::TestClock {
    public:
        std::function<void()> press;
        void wait(double seconds) override
        {
            // std::exchange empties press before it runs, so Help is clicked only at the first
            // wait and later waits just pass time.
            if (auto p = std::exchange(press, nullptr))
                p();
            TestClock::wait(seconds);
        }
    } clock;
    platform::services().clock = &clock;
    openOn(Sb::DrillingReaming, Id::Drilling, 3);
    clock.press = [this] { testing_support::click(lesson->helpButton); };
    // The next button starts a page step with a wipe; Help is clicked inside that wipe's first
    // wait.
    click(lesson->nextButton);
    // The step still completes to page 4 with exactly one wipe, and the click made during it shows
    // no box.
    EXPECT_EQ(lesson->currentPage(), 4);
    EXPECT_EQ(wipes().size(), 1u);
    EXPECT_TRUE(dialogs.shown().empty());
    // After the step the button works again.
    pressHelp();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // Afterwards the press shows page 4's help, so the button was only held off during the step.
    EXPECT_EQ(dialogs.shown()[0].title.toStdString(), "Sleuven en groeven.");
}

TEST_F(PageHelpTest, ANewPupilReadsTheTableViewersHelpInARealBoxAndTheTableStays)
{
    // "Passing Tabellen." from the sub-menu of "Passingen", as its button opens it.
    state::session().subject = state::Subject::Fits;
    stage->screen(ui::ScreenId::SubMenu)->show();
    settle();
    // Opens the ninth entry of the Fits sub-menu the way its button does; the check below requires
    // that to land on IsoFitsTables.
    menus::openLesson(state::Subject::Fits, 9, *stage);
    lesson->show();
    settle();
    ASSERT_EQ(state::session().chapter, Id::IsoFitsTables);
    ASSERT_TRUE(lesson->helpButton->visible());
    forget();
    // Snapshot of the table as drawn, compared after the real box has closed.
    const QImage table = lesson->canvas().display();

    ui::Dialogs real;
    real.setStage(stage.get());
    platform::services().dialogs = &real;
    QString title, firstLine;
    QStringList buttons;
    // The zero-delay timer fires inside the modal box's own event loop. It reads the dialog's
    // title, first text line and buttons, then clicks the first button to close it.
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        firstLine = box->textLabel()->text().split(u'\n').first();
        for (QPushButton* b : box->buttons())
            buttons << b->text();
        box->buttons().front()->click();
    });
    pressHelp();
    // The scripted dialogs are put back so the rest of the fixture records boxes again.
    platform::services().dialogs = &dialogs;

    EXPECT_EQ(title.toStdString(), "Passing Tabellen.");
    EXPECT_EQ(firstLine.toStdString(), "De hier getekende tabel is natuurlijk zeer");
    EXPECT_EQ(buttons.join(u'|').toStdString(), "OK");
    EXPECT_EQ(lesson->canvas().display(), table);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(drawn.empty());
    // Closing the real box leaves the lesson screen shown, its table pixels unchanged and nothing
    // drawn.
    EXPECT_TRUE(lesson->shown());
}

} // namespace
} // namespace viewer_test
