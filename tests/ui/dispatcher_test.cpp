// When Activate and Paint run: queued, coalesced, after the handler that
// caused them, and only for the screen in front.
#include "support/fakes.h"
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace testing_support;
using ui::Dispatcher;
using Log = std::vector<Dispatcher::LogEntry>;

namespace {

// Each helper builds one entry of the dispatcher's log, a screen name with an event kind, so a
// test can state the whole expected order as a list; in these expectations the lesson screen is
// Form2, the sub-menu Form4 and the quiz Form6.
Dispatcher::LogEntry activate(const char* s) { return {QString::fromLatin1(s), Dispatcher::Activate}; }
Dispatcher::LogEntry paint(const char* s) { return {QString::fromLatin1(s), Dispatcher::Paint}; }

// Marks a block of the screen's visible drawing, as drawing with AutoRedraw
// off does.
void scribble(ui::Canvas& c, const QRect& r, QColor colour)
{
    // Bottom and right of a QRect are inclusive, so QRect(90, 90, 30, 30) paints pixels 90..119 on
    // both axes; the pixels go straight into the canvas's images, and only the call to changed
    // tells the canvas about them.
    for (QImage* img : c.targets())
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                img->setPixelColor(x, y, colour);
    c.changed(r);
}

class DispatcherTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The sub-menu is shown before the lesson so that the lesson stands in front with the
        // sub-menu beneath it, the order the hide and uncover tests rely on.
        screen(ui::ScreenId::SubMenu)->show();
        screen(ui::ScreenId::Lesson)->show();
        settle();
        // The Activate and Paint that showing the screens raised are settled first, then cleared,
        // so each test's log holds only what its own steps cause.
        events.clear();
        // The tests read this box as covering pixels 100..199 of the canvas.
        box = screen(ui::ScreenId::Lesson)->addPictureBox("Picture1", 1500, 1500, 1500, 1500);
        button = screen(ui::ScreenId::Lesson)->addButton("Command1", 6000, 6000, 1200, 400, "Verder");
    }
    ui::PictureBox* box = nullptr;
    ui::CommandButton* button = nullptr;
};

TEST_F(DispatcherTest, HidingAControlPaintsOnceAfterTheHandlerAndErasesItsPlace)
{
    scribble(screen(ui::ScreenId::Lesson)->canvas(), QRect(90, 90, 30, 30), Qt::red);
    // Starting with one entry instead of empty means the later empty check fails if the handler
    // never ran and never copied the log.
    Log seenInHandler {{}};
    button->onClick = [&] {
        box->setVisible(false);
        seenInHandler = events;
    };
    click(button);
    settle();
    // An empty copy shows the Paint was queued, not run inside the handler that hid the box.
    EXPECT_TRUE(seenInHandler.empty());
    EXPECT_EQ(events, Log({paint("Form2")}));
    // The box covered pixels 100..199: erased there, kept outside.
    EXPECT_EQ(
        screen(ui::ScreenId::Lesson)->canvas().pixel(105, 105), screen(ui::ScreenId::Lesson)->canvas().backColor());
    EXPECT_EQ(screen(ui::ScreenId::Lesson)->canvas().pixel(95, 95), QColor(Qt::red));
}

TEST_F(DispatcherTest, HideMoveAndShowInOneHandlerPaintOnce)
{
    button->onClick = [&] {
        box->setVisible(false);
        box->move(3000, 1500);
        box->setVisible(true);
        // Four changes to the box in one handler still give a single queued Paint.
        box->setWidth(900);
    };
    click(button);
    settle();
    EXPECT_EQ(events, Log({paint("Form2")}));
}

TEST_F(DispatcherTest, SettingAPropertyToItsValueRaisesNothing)
{
    button->onClick = [&] {
        box->setVisible(true);
        // Passing the box's current visibility and geometry must queue nothing, so an unchanged
        // value must not count as a change.
        box->move(1500, 1500, 1500, 1500);
    };
    click(button);
    settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(DispatcherTest, AMarkSetAfterHidingSwallowsExactlyOnePaint)
{
    ui::Screen& lesson = *screen(ui::ScreenId::Lesson);
    int redraws = 0;
    lesson.onPaint = [&] { ++redraws; };
    button->onClick = [&] {
        box->setVisible(false);
        // The mark is set after the Paint was already queued by the hide, and it still drops that
        // Paint.
        ui::skipNextRepaint(lesson);
    };
    click(button);
    settle();
    EXPECT_EQ(redraws, 0);
    // The dropped Paint used up the mark, so the later refresh paints normally and the count
    // reaches exactly 1.
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(&lesson));
    lesson.refresh();
    settle();
    EXPECT_EQ(redraws, 1);
}

// A handler's steps, each either in one handler (a click) or across two
// (a click, then a later handler), and the Paint handlers that run.
TEST_F(DispatcherTest, ANoRepaintMarkDropsTheNextPaintOfItsOwnScreenOnly)
{
    ui::Screen* lesson = screen(ui::ScreenId::Lesson);
    ui::Screen* subMenu = screen(ui::ScreenId::SubMenu);
    ui::Screen* quiz = screen(ui::ScreenId::Quiz);
    struct Case {
        const char* what;
        std::function<void()> click;
        std::function<void()> later; // a second handler, or none
        Log expected;
    };
    const std::vector<Case> cases = {
        {"marked after the change: its Paint dropped",
            [&] {
                box->setVisible(false);
                ui::skipNextRepaint(*lesson);
            },
            {}, {}},
        {"marked before the change: dropped too",
            [&] {
                ui::skipNextRepaint(*lesson);
                box->setVisible(false);
            },
            {}, {}},
        {"several changes in one handler: their one Paint dropped",
            [&] {
                ui::skipNextRepaint(*lesson);
                box->setVisible(false);
                lesson->refresh();
            },
            {}, {}},
        {"a mark no Paint used ends with the drain", [&] { ui::skipNextRepaint(*lesson); }, [&] { lesson->refresh(); },
            {paint("Form2")}},
        {"another screen's mark leaves this one's Paint alone",
            [&] {
                box->setVisible(false);
                ui::skipNextRepaint(*quiz);
            },
            {}, {paint("Form2")}},
        {"a covered screen's mark does not reach the front screen",
            [&] {
                ui::skipNextRepaint(*subMenu);
                box->setVisible(false);
            },
            {}, {paint("Form2")}},
        {"showing the marked screen clears the mark",
            [&] {
                ui::skipNextRepaint(*subMenu);
                subMenu->show();
            },
            {}, {activate("Form4"), paint("Form4")}},
        {"uncovering the marked screen clears the mark",
            [&] {
                ui::skipNextRepaint(*subMenu);
                lesson->hide();
            },
            {}, {activate("Form4"), paint("Form4")}},
        {"a hidden screen is not marked",
            [&] {
                ui::skipNextRepaint(*quiz);
                // Marking a hidden screen must leave no mark at all, not a mark that waits for the
                // screen to show.
                EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(quiz));
            },
            {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        button->onClick = c.click;
        click(button);
        settle();
        if (c.later) {
            button->onClick = c.later;
            click(button);
            settle();
        }
        EXPECT_EQ(events, c.expected);
        // Every case must end with neither screen marked, so no mark leaks into the next case.
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(subMenu));
        // Put the stage back: the lesson screen in front of the sub-menu,
        // its box shown.
        quiz->hide();
        // Showing the sub-menu and then the lesson rebuilds the front order from SetUp; the events
        // this raises are cleared at the start of the next case.
        subMenu->show();
        lesson->show();
        box->setVisible(true);
        settle();
    }
}

// The screen's Activate marks it: the Paint the same showing queued is
// dropped, a later one runs.
TEST_F(DispatcherTest, AMarkSetInActivateDropsThePaintOfTheSameActivation)
{
    ui::Screen* quiz = screen(ui::ScreenId::Quiz);
    // The mark is set from inside the quiz's own Activate, so the Paint that the same show queued
    // is dropped and only the Activate is logged.
    quiz->onActivate = [quiz] { ui::skipNextRepaint(*quiz); };
    button->onClick = [quiz] { quiz->show(); };
    click(button);
    settle();
    EXPECT_EQ(events, Log({activate("Form6")}));
    quiz->refresh();
    settle();
    EXPECT_EQ(events, Log({activate("Form6"), paint("Form6")}));
}

TEST_F(DispatcherTest, ShowingACoveringScreenErasesItThenActivatesAndPaintsIt)
{
    scribble(screen(ui::ScreenId::Quiz)->canvas(), QRect(10, 10, 5, 5), Qt::blue);
    button->onClick = [&] { screen(ui::ScreenId::Quiz)->show(); };
    click(button);
    settle();
    EXPECT_EQ(events, Log({activate("Form6"), paint("Form6")}));
    // The blue block covered 10..14, so pixel 12 shows that the screen was erased before its
    // Paint.
    EXPECT_EQ(screen(ui::ScreenId::Quiz)->canvas().pixel(12, 12), screen(ui::ScreenId::Quiz)->canvas().backColor());
    EXPECT_TRUE(screen(ui::ScreenId::Quiz)->isFront());
}

TEST_F(DispatcherTest, HidingTheFrontScreenActivatesThenPaintsTheOneBeneath)
{
    button->onClick = [&] { screen(ui::ScreenId::Lesson)->hide(); };
    click(button);
    settle();
    EXPECT_EQ(events, Log({activate("Form4"), paint("Form4")}));
    EXPECT_TRUE(screen(ui::ScreenId::SubMenu)->isFront());
}

TEST_F(DispatcherTest, HidingACoveredScreenRaisesNothing)
{
    button->onClick = [&] { screen(ui::ScreenId::SubMenu)->hide(); };
    click(button);
    settle();
    EXPECT_TRUE(events.empty());
}

TEST_F(DispatcherTest, HandOverPaintsOnlyTheNewScreen)
{
    button->onClick = [&] {
        screen(ui::ScreenId::Lesson)->hide();
        // Although doEvents runs between the hide and the show, the sub-menu that was briefly in
        // front gets neither Activate nor Paint; only the quiz does.
        ui::doEvents();
        screen(ui::ScreenId::Quiz)->show();
    };
    click(button);
    settle();
    EXPECT_EQ(events, Log({activate("Form6"), paint("Form6")}));
}

TEST_F(DispatcherTest, AMessageBoxRaisesNeitherAndDrainsNothingWhileOpen)
{
    ui::Dialogs real;
    real.setStage(stage.get());
    Log seenAfterBox {{}};
    button->onClick = [&] {
        box->setVisible(false); // one Paint waits for the handler's end
        // A zero-delay timer fires inside the box's own modal loop and presses its first button,
        // so msgBox returns without a user.
        QTimer::singleShot(0, [] {
            if (auto* w = dynamic_cast<ui::MessageDialog*>(QApplication::activeModalWidget()))
                w->buttons().front()->click();
        });
        real.msgBox("Geen hulp beschikbaar.");
        // The log must still be empty here: the modal loop must not run the Paint that the hide
        // queued.
        seenAfterBox = events;
    };
    click(button);
    settle();
    EXPECT_TRUE(seenAfterBox.empty());
    EXPECT_EQ(events, Log({paint("Form2")}));
}

TEST_F(DispatcherTest, APaintRequestedDuringAWaitRunsAfterTheStep)
{
    Log seenAfterWait {{}};
    button->onClick = [&] {
        ui::BusyScope busy(*screen(ui::ScreenId::Lesson));
        box->setVisible(false);
        // Even a timed wait inside a busy step must not run the queued Paint; it runs only after
        // the handler returns.
        clock.wait(0.4);
        seenAfterWait = events;
    };
    click(button);
    settle();
    EXPECT_TRUE(seenAfterWait.empty());
    EXPECT_EQ(events, Log({paint("Form2")}));
}

TEST_F(DispatcherTest, APaintHandlerThatKeepsAskingIsStopped)
{
    // Each Paint asks for another, which would never end; the test expects the dispatcher to stop
    // after 50 Paint runs and to report this with one critical message.
    screen(ui::ScreenId::Lesson)->onPaint = [&] { screen(ui::ScreenId::Lesson)->refresh(); };
    std::vector<QString> criticals;
    // The pointer is static because qInstallMessageHandler takes a plain function, which a
    // capture-free lambda converts to but a capturing one cannot.
    static std::vector<QString>* sink = nullptr;
    sink = &criticals;
    auto previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        if (t == QtCriticalMsg)
            sink->push_back(m);
    });
    screen(ui::ScreenId::Lesson)->refresh();
    settle();
    qInstallMessageHandler(previous);
    EXPECT_EQ(criticals.size(), 1u);
    EXPECT_EQ(events.size(), 50u);
}

TEST_F(DispatcherTest, AHandlerThatThrowsIsContainedAndItsPointerRestored)
{
    static std::vector<QString>* sink = nullptr;
    std::vector<QString> criticals;
    sink = &criticals;
    auto previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        if (t == QtCriticalMsg)
            sink->push_back(m);
    });
    button->onClick = [&] {
        screen(ui::ScreenId::Lesson)->setMousePointer(ui::Screen::PointerHourglass);
        ui::BusyScope busy(*screen(ui::ScreenId::Lesson));
        throw std::runtime_error("kapot");
    };
    click(button);
    // The old handler is restored before ASSERT_EQ, because a failed assert returns at once and
    // would otherwise leave a handler pointing at this test's dead vector.
    qInstallMessageHandler(previous);
    ASSERT_EQ(criticals.size(), 1u);
    EXPECT_TRUE(criticals[0].contains("kapot"));
    // After the exception the hourglass set in the handler is back to normal and the busy scope
    // has ended, although the throw skipped the rest of the handler.
    EXPECT_EQ(screen(ui::ScreenId::Lesson)->mousePointer(), ui::Screen::PointerNormal);
    EXPECT_FALSE(screen(ui::ScreenId::Lesson)->busy());
}

TEST_F(DispatcherTest, InputIsDroppedWhileAScreenIsBusy)
{
    int clicks = 0;
    auto* other = screen(ui::ScreenId::Lesson)->addButton("Command2", 6000, 5000, 1200, 400, "Terug");
    other->onClick = [&] { ++clicks; };
    button->onClick = [&] {
        ui::BusyScope busy(*screen(ui::ScreenId::Lesson));
        // This click reaches the screen while it is busy and is dropped, not delayed: the settle
        // after the step still leaves the count at 0.
        click(other); // arrives during the step
    };
    click(button);
    settle();
    EXPECT_EQ(clicks, 0);
    click(other);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DispatcherTest, ATickDuringABusyStepIsDeliveredOnceAfterIt)
{
    int ticks = 0;
    ui::Timer* timer = screen(ui::ScreenId::Lesson)->addTimer("Timer1", 1000);
    timer->onTimer = [&] { ++ticks; };
    {
        ui::BusyScope busy(*screen(ui::ScreenId::Lesson));
        // Two ticks while busy, and a settle still inside the scope, deliver nothing; ending the
        // scope delivers them as one.
        timer->tick();
        timer->tick();
        settle();
        EXPECT_EQ(ticks, 0);
    }
    settle();
    EXPECT_EQ(ticks, 1);
}

} // namespace
