// The controls' behaviour that the screens rely on.
#include "support/fakes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>

#include <string>

using namespace testing_support;

namespace {

// Fixture for every test here: each test adds its controls to the one Speed screen that SetUp
// shows.
class ControlsTest : public StageTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the stage exists before a screen is asked of it.
        StageTest::SetUp();
        screen = StageTest::screen(ui::ScreenId::Speed);
        screen->show();
        // Settling before clearing events keeps whatever showing the screen produced out of each
        // test's checks.
        settle();
        events.clear();
    }
    ui::Screen* screen = nullptr;
};

// --- scroll bars ----------------------------------------------------------

struct ScrollCase {
    // Labels the case in the failure trace.
    const char* what;
    // Set on a fresh bar before the handler is attached, so setting them up is never counted.
    int min, max, value;
    std::function<void(ui::ScrollBar&)> op;
    int expectedValue;
    // onChange calls made by op alone, outside a QuietScope.
    int expectedChanges;
};

TEST_F(ControlsTest, ScrollBarKeepsVisModel)
{
    // A Min above Max is taken as a reversed range and the value is clamped into [Max, Min]. From
    // 50, setMin(300) with Max 100 gives 100. In the "while writing" case, setMin(200) moves 50 to
    // 100 (first change), and setMax(300) then moves it to 200 (second change).
    const std::vector<ScrollCase> cases = {
        {"new Max below the value", 0, 100, 50, [](ui::ScrollBar& b) { b.setMax(40); }, 40, 1},
        {"new Min above the value", 0, 100, 50, [](ui::ScrollBar& b) { b.setMin(60); }, 60, 1},
        {"new range holding the value", 0, 100, 50, [](ui::ScrollBar& b) { b.setMax(80); }, 50, 0},
        {"the value it has", 0, 100, 50, [](ui::ScrollBar& b) { b.setValue(50); }, 50, 0},
        {"a new value", 0, 100, 50, [](ui::ScrollBar& b) { b.setValue(70); }, 70, 1},
        {"Min 500 before Max 5900", 0, 32767, 0,
            [](ui::ScrollBar& b) {
                b.setMin(500);
                b.setMax(5900);
            },
            500, 1},
        {"Min above Max while writing", 0, 100, 50,
            [](ui::ScrollBar& b) {
                b.setMin(200);
                b.setMax(300);
            },
            200, 2},
        {"Min above Max is a range", 0, 100, 50, [](ui::ScrollBar& b) { b.setMin(300); }, 100, 1},
        {"the user moves it", 0, 100, 50, [](ui::ScrollBar& b) { scrollTo(&b, 20); }, 20, 1},
        {"the user leaves it", 0, 100, 50, [](ui::ScrollBar& b) { scrollTo(&b, 50); }, 50, 0},
    };
    // Every case adds a new bar to the same screen, so the counter keeps the names unique over
    // both passes (VScroll1 to VScroll20).
    int n = 0;
    // Each case also under a QuietScope: the same value, no handler.
    for (const bool quiet : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (quiet ? ", quiet" : ""));
            auto* bar = screen->addVScrollBar(QStringLiteral("VScroll%1").arg(++n), 0, 0, 255, 1500);
            bar->setMin(c.min);
            bar->setMax(c.max);
            bar->setValue(c.value);
            int changes = 0;
            bar->onChange = [&] { ++changes; };
            if (quiet) {
                // The value must still follow the same rules while the bar is quiet; only the
                // handler calls are held back.
                ui::ScrollBar::QuietScope hush {bar};
                c.op(*bar);
            } else {
                c.op(*bar);
            }
            EXPECT_EQ(bar->value(), c.expectedValue);
            EXPECT_EQ(changes, quiet ? 0 : c.expectedChanges);
            // The lambda refers to this iteration's local counter, and the bar outlives the
            // iteration, so the handler is detached before the counter goes away.
            bar->onChange = nullptr;
        }
    }
}

TEST_F(ControlsTest, QuietScopesNestAndHushOnlyTheirOwnBars)
{
    auto* h = screen->addHScrollBar(QStringLiteral("HScroll1"), 0, 0, 1500, 255);
    auto* v = screen->addVScrollBar(QStringLiteral("VScroll1"), 0, 0, 255, 1500);
    std::string calls;
    h->onChange = [&] { calls += 'H'; };
    v->onChange = [&] { calls += 'V'; };
    {
        // The outer scope hushes both bars. Leaving the inner one must not undo the quiet that the
        // outer scope still holds.
        ui::ScrollBar::QuietScope outer {h, v};
        {
            ui::ScrollBar::QuietScope inner {h};
            h->setValue(1);
        }
        h->setValue(2); // the outer scope still holds it
        EXPECT_TRUE(h->quiet());
    }
    // Neither block produced a call, so the nested scopes hushed every change.
    EXPECT_EQ(calls, "");
    {
        ui::ScrollBar::QuietScope onlyH {h};
        h->setValue(3);
        // v is not in onlyH, so only its change gets through and "V" comes first. The "H" follows
        // from the setValue after the scope closes.
        v->setValue(3);
    }
    h->setValue(4);
    EXPECT_EQ(calls, "VH");
    EXPECT_FALSE(h->quiet());
    EXPECT_EQ(h->value(), 4);
}

// --- timer ------------------------------------------------------------------

TEST_F(ControlsTest, EnablingAnEnabledTimerDoesNotRestartIt)
{
    // The timer starts running when it is added.
    ui::Timer* t = screen->addTimer("Timer1", 300);
    // After 150 ms, about 150 ms of the 300 ms interval remain. The 220 limit leaves room for
    // scheduling jitter while still telling this apart from a restart.
    QThread::msleep(150);
    t->setEnabled(true);
    EXPECT_LT(t->remainingMs(), 220); // a restart would leave about 300
    t->setInterval(400); // a new interval starts it afresh
    EXPECT_GT(t->remainingMs(), 300);
    t->setEnabled(false);
    EXPECT_FALSE(t->running());
    int ticks = 0;
    t->onTimer = [&] { ++ticks; };
    // The handler is attached after disabling, so zero ticks means the delivered tick itself was
    // dropped.
    t->tick(); // a tick already on its way when disabled
    EXPECT_EQ(ticks, 0);
}

// --- list box ---------------------------------------------------------------

TEST_F(ControlsTest, ListIndexIsMinusOneWhenNothingIsChosen)
{
    ui::ListBox* list = screen->addListBox("List1", 300, 300, 3000, 2000);
    EXPECT_EQ(list->listIndex(), -1);
    for (const char* s : {"#3A", "#3B", "#4C"})
        list->addItem(s);
    list->setListIndex(1);
    // Hiding, showing and moving the box must not reset the chosen row.
    list->setVisible(false);
    list->setVisible(true);
    list->move(600, 300);
    EXPECT_EQ(list->listIndex(), 1);
    EXPECT_EQ(list->text(), "#3B");
    list->clear();
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_EQ(list->listCount(), 0);
    // Asking for a row of an empty list gives an empty string, not a failure.
    EXPECT_EQ(list->list(0), "");
}

TEST_F(ControlsTest, ListMouseDownSeesTheRowAlreadyChosen)
{
    ui::ListBox* list = screen->addListBox("List1", 300, 300, 3000, 2000);
    list->addItem("een");
    list->addItem("twee");
    // Starts at -2 so a handler that never ran is told apart from -1, which means nothing is
    // chosen.
    int seen = -2;
    int clicks = 0;
    list->onMouseDown = [&](int, int, double, double) { seen = list->listIndex(); };
    list->onClick = [&] { ++clicks; };
    // The row is chosen before onMouseDown runs, so the handler already reads 1; the click
    // follows.
    list->rowPressed(1, ui::LeftButton, 0, 100, 300);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(clicks, 1);
}

// --- text box ---------------------------------------------------------------

TEST_F(ControlsTest, KeyPressCanReplaceOrSwallowAKey)
{
    ui::TextBox* box = screen->addTextBox("Tekst_Wachtwoord", 300, 300, 2000, 300);
    std::vector<int> keysSeen;
    std::vector<int> downs;
    int changes = 0;
    box->onKeyDown = [&](int code, int) { downs.push_back(code); };
    // The key is passed by reference: changing it replaces the typed character, and setting it to
    // 0 swallows it.
    box->onKeyPress = [&](int& key) {
        keysSeen.push_back(key);
        if (key >= 'a' && key <= 'z')
            key -= 32; // replaced by the capital
        else if (key >= '0' && key <= '9')
            key = 0; // swallowed
    };
    box->onChange = [&] { ++changes; };
    // 'a' becomes 'A' (change 1), '1' is swallowed (no change), 'c' becomes 'C' (change 2). Return
    // (13) reaches both handlers but adds nothing to the text, so there are 2 changes in all.
    type(box, "a1c\r");
    EXPECT_EQ(box->text(), "AC");
    // keysSeen records each key before the handler alters it.
    EXPECT_EQ(keysSeen, (std::vector<int> {'a', '1', 'c', 13}));
    EXPECT_EQ(downs.back(), 13);
    EXPECT_EQ(changes, 2);
    // Backspace (8) is outside both ranges, so it passes unchanged and deletes the 'C'.
    type(box, "\b");
    EXPECT_EQ(box->text(), "A");
}

TEST_F(ControlsTest, PasswordCharMasksWhatIsShownOnly)
{
    ui::TextBox* box = screen->addTextBox("Text1", 300, 300, 2000, 300);
    box->setPasswordChar("*");
    type(box, "geheim");
    EXPECT_EQ(box->text(), "geheim");
    // The mask is one '*' per character, and only on the QLineEdit's shown text.
    EXPECT_EQ(static_cast<QLineEdit*>(box->widget())->displayText(), "******");
}

TEST_F(ControlsTest, ChangeFiresForTextSetByCodeOnlyWhenItDiffers)
{
    ui::TextBox* box = screen->addTextBox("Text1", 300, 300, 2000, 300);
    int changes = 0;
    box->onChange = [&] { ++changes; };
    box->setText("abc");
    // Setting the same text again is no change, so the count stays at 1.
    box->setText("abc");
    EXPECT_EQ(changes, 1);
}

// --- option buttons -----------------------------------------------------------

TEST_F(ControlsTest, OptionButtonsChooseOneAndMayAllBeUnchosen)
{
    ui::OptionButton* a = screen->addOption("Option1", 300, 300, 1500, 300, " Gatpassing");
    ui::OptionButton* b = screen->addOption("Option2", 300, 700, 1500, 300, " Aspassing");
    int clicks = 0;
    a->onClick = [&] { ++clicks; };
    click(a);
    // Clicking the option that is already chosen still fires onClick each time.
    click(a);
    EXPECT_TRUE(a->value());
    EXPECT_EQ(clicks, 2);
    // Both options are on the same screen, so choosing b unchooses a.
    click(b);
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    // Unchoosing from code may leave none chosen, and it fires no click.
    b->setValue(false);
    EXPECT_FALSE(a->value() || b->value());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(a->caption(), " Gatpassing");
}

// --- buttons and labels ---------------------------------------------------------

TEST_F(ControlsTest, ButtonClicksOnMouseAndEnterButNotWhenDisabled)
{
    ui::CommandButton* b = screen->addButton("Command11", 4200, 6600, 1215, 375, "S T O P P E N");
    int clicks = 0;
    b->onClick = [&] { ++clicks; };
    click(b);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Return sent to the button counts as a click, the same as the mouse.
    QApplication::sendEvent(b->widget(), &enter);
    EXPECT_EQ(clicks, 2);
    b->setEnabled(false);
    // A press on the disabled button must not raise onClick.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), b->widget()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b->widget(), &press);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->caption(), "S T O P P E N");
}

// --- picture box --------------------------------------------------------------

TEST_F(ControlsTest, PictureBoxAutoSizeTakesThePictureSize)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ui::PictureBox* p = screen->addPictureBox("Picture1", 1500, 1500, 600, 600);
    EXPECT_TRUE(p->autoSize());
    p->setPicture(picture);
    // The box uses 15 units per pixel: 100 × 50 pixels give 1500 × 750.
    EXPECT_EQ(p->width(), 1500);
    EXPECT_EQ(p->height(), 750);
    EXPECT_EQ(p->canvas().pixel(99, 49), QColor(Qt::green));

    // p keeps the 1500 × 750 size after this, and the box now holds no picture.
    p->setPicture(QImage()); // an empty picture never resizes
    EXPECT_EQ(p->width(), 1500);
    EXPECT_TRUE(p->picture().isNull());

    ui::PictureBox* crop = screen->addPictureBox("Picture2", 4500, 1500, 600, 300);
    crop->setAutoSize(false);
    // Taking the now-empty picture from p leaves crop's 600 width unchanged.
    crop->setPictureFrom(*p);
    EXPECT_EQ(crop->width(), 600);
    crop->setPicture(picture);
    EXPECT_EQ(crop->width(), 600);
    // With autosize off, the 600 × 300 box keeps a 40 × 20 pixel canvas and the picture is
    // clipped. Pixel (39, 19) is the canvas's last one and is still green.
    EXPECT_EQ(crop->canvas().widthPx(), 40);
    EXPECT_EQ(crop->canvas().pixel(39, 19), QColor(Qt::green));
}

TEST_F(ControlsTest, MissingPictureLeavesTheBoxEmptyAndTheProgramGoesOn)
{
    ui::PictureBox* p = screen->addPictureBox("Picture1", 1500, 1500, 600, 600);
    // A missing file leaves the box empty and unresized instead of stopping the program.
    p->loadPicture("bestaatniet.bmp");
    EXPECT_TRUE(p->picture().isNull());
    EXPECT_EQ(p->width(), 600);
}

TEST_F(ControlsTest, PictureBoxWithABorderDrawsInsideIt)
{
    ui::PictureBox* p = screen->addPictureBox("Picture1", 1500, 1500, 1500, 1500);
    p->setBorderStyle(1);
    // The 1500 width is 100 pixels; the border takes 2 pixels on each side, leaving 96.
    EXPECT_EQ(p->canvas().widthPx(), 96);
    QImage picture(10, 10, QImage::Format_RGB32);
    p->setPicture(picture);
    // Autosize adds the border: 10 pixels plus 2 on each side make 14 pixels, which is 210 units.
    EXPECT_EQ(p->width(), 14 * 15);
}

} // namespace
