#include "support/fakes.h"
#include "platform/system_services.h"
#include "records/class_table.h"
#include "state/session.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace testing_support {

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title, const QRect& keepClear)
{
    const bool selectable = (style & platform::MsgBox::SelectableText) != 0;
    style &= ~platform::MsgBox::SelectableText;
    // Every box with the critical icon names a file or folder (or has always
    // let its text be copied): it keeps its text selectable.
    if ((style & 0x70) == platform::MsgBox::Critical && !selectable)
        ADD_FAILURE() << "a critical message box whose text cannot be selected: " << text.toStdString();
    shown_.push_back({DialogRecord::Message, text, style, title, selectable, keepClear});
    if (!script_.empty() && std::holds_alternative<int>(script_.front())) {
        const int code = std::get<int>(script_.front());
        script_.pop_front();
        return code;
    }
    if ((style & 7) == 0)
        return 1;
    ADD_FAILURE() << "unscripted message box with a choice: " << text.toStdString();
    return 2;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    shown_.push_back({DialogRecord::Input, prompt, 0, title, false, {}});
    if (!script_.empty() && std::holds_alternative<std::optional<QString>>(script_.front())) {
        auto answer = std::get<std::optional<QString>>(script_.front());
        script_.pop_front();
        return answer;
    }
    ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
    return std::nullopt;
}

void TestClock::wait(double seconds)
{
    if (seconds > 0)
        t_ += seconds;
    QCoreApplication::processEvents();
}

double SequenceRandom::uniform()
{
    const double v = values[next_ % values.size()];
    ++next_;
    return v;
}

void FakeDisplay::requestMode(int width, int height)
{
    requests.push_back({width, height});
    if (zooms) {
        if (QSize(width, height) != size)
            zoom_ = platform::ScreenDisplay::fitZoom(size, {width, height});
    } else if (!keepsSize)
        size = {width, height};
}

void AppTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    platform::ProgramFolder::setForTesting(dir_.path());
    // A test's program folder is a build folder, as where `build/korvanex`
    // runs: CMake's cache lies in it, and the Data folder beside it is made
    // when missing. A test of an installed program removes the cache.
    QFile cache(QDir(dir_.path()).filePath(QStringLiteral("CMakeCache.txt")));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    // A developer's own Data folder setting must never reach the tests.
    savedDataVariable_ = qgetenv("KORVANEX_DATA");
    qunsetenv("KORVANEX_DATA");
    platform::install({&dialogs, &clock, &random, &display, &clipboard, &sound, &pictures, &printer});
    state::resetSession();
    records::resetClassTable();
}

void AppTest::TearDown()
{
    platform::ProgramFolder::setForTesting(QString());
    if (!savedDataVariable_.isEmpty())
        qputenv("KORVANEX_DATA", savedDataVariable_);
    platform::install({});
}

QString AppTest::dataFolder() const { return QDir(dir_.path()).filePath(QStringLiteral("Data")); }

PdfPrinter::PdfPrinter(QString path)
    : path_(std::move(path))
{
}

PdfPrinter::~PdfPrinter() = default;

QPrinter* PdfPrinter::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(path_);
    }
    return printer_.get();
}

namespace {

void sendMouse(QWidget* w, const QPointF& pos)
{
    const QPointF global = w->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

void click(ui::Control* control)
{
    ASSERT_TRUE(control->visible()) << control->name().toStdString() << " is hidden";
    ASSERT_TRUE(control->enabled()) << control->name().toStdString() << " is disabled";
    QWidget* w = control->widget();
    sendMouse(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

void type(ui::TextBox* box, const QString& keys)
{
    for (QChar c : keys) {
        int key = c.toUpper().unicode();
        QString text(c);
        if (c == u'\r')
            key = Qt::Key_Return;
        else if (c == u'\b')
            key = Qt::Key_Backspace;
        else if (c == u' ')
            key = Qt::Key_Space;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box->widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box->widget(), &release);
    }
}

void clickAt(ui::Screen* screen, double xTwips, double yTwips)
{
    // The middle of the device block that shows that logical pixel.
    const double s = screen->scale();
    const QPointF device((ui::px(xTwips) + 0.5) * s, (ui::px(yTwips) + 0.5) * s);
    // The press goes where the user's would: to the control on top there.
    QWidget* target = screen->childAt(device.toPoint());
    if (!target)
        target = screen;
    sendMouse(target, target->mapFrom(screen, device));
}

void scrollTo(ui::ScrollBar* bar, int v) { static_cast<QScrollBar*>(bar->widget())->setValue(v); }

QRect scrollBarPart(ui::ScrollBar* control, QStyle::SubControl part)
{
    auto* bar = static_cast<QScrollBar*>(control->widget());
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

void pressScrollBar(ui::ScrollBar* control, QPointF at)
{
    QWidget* bar = control->widget();
    const QPointF global = bar->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &up);
    settle();
}

void settle()
{
    QCoreApplication::processEvents();
    ui::Dispatcher::instance().drain();
}

void StageTest::SetUp()
{
    AppTest::SetUp();
    stage = std::make_unique<ui::Stage>();
    ui::Dispatcher::instance().setLog(&events);
}

void StageTest::TearDown()
{
    settle();
    ui::Dispatcher::instance().setLog(nullptr);
    stage.reset();
    AppTest::TearDown();
}

} // namespace testing_support
