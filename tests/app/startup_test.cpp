// The start-up: display mode, backdrop, placement of the screens, and the
// end of the program.
#include "app/app_texts.h"
#include "app/program.h"
#include "machining/machining_screen.h"
#include "platform/system_services.h"
#include "records/class_table.h"
#include "records/data_folder.h"
#include "records/data_folder_texts.h"
#include "state/session.h"
#include "support/fakes.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screen.h"
#include "ui/stage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

using namespace testing_support;

namespace {

class StartupTest : public AppTest {
protected:
    void TearDown() override
    {
        settle();
        AppTest::TearDown();
    }
    app::Program& start(QSize size, const QString& commandLine)
    {
        display.size = size;
        program = std::make_unique<app::Program>();
        // The user releases the start picture with a key.
        QCoreApplication::postEvent(program->stage().screen(ui::ScreenId::Login),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        program->start(commandLine);
        settle();
        return *program;
    }
    // The boxes shown since `from`.
    std::vector<DialogRecord> shownSince(size_t from) const
    {
        return {dialogs.shown().begin() + from, dialogs.shown().end()};
    }
    std::unique_ptr<app::Program> program;
};

TEST(CommandLine, OnlyTheWholeLineRAInAnyCaseKeepsTheDisplay)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"ra", true},
        {"Ra", true},
        {"RA", true},
        {"rA", true},
        {"RA 5", false},
        {"", false},
        {"RAA", false},
        {" RA", false},
        {"5", false},
    };
    for (const auto& [line, keeps] : cases)
        EXPECT_EQ(app::keepsDisplayMode(line), keeps) << line.toStdString();
}

TEST(Placement, OffsetsRoundAHalfToTheEvenNeighbour)
{
    struct Case {
        double w, h;
        int left, top;
    };
    const std::vector<Case> cases = {
        {1024, 768, 2880, 2160},
        {1365, 768, 5438, 2160},
        {1367, 768, 5452, 2160},
        {640, 480, 0, 0},
        {600, 400, -300, -600},
        {10000, 10000, 32767, 32767},
    };
    for (const auto& c : cases) {
        const QPoint p = app::centringOffsets(c.w * 15, c.h * 15);
        EXPECT_EQ(p, QPoint(c.left, c.top)) << c.w << "x" << c.h;
    }
}

struct StartCase {
    QSize display;
    const char* commandLine;
    std::vector<QSize> requests; // display modes asked for at start
    int left, top;
};

TEST_F(StartupTest, DisplayModeAndPlacementPerDisplayAndCommandLine)
{
    const std::vector<StartCase> cases = {
        {{1024, 768}, "RA", {}, 2880, 2160},
        {{1024, 768}, "ra", {}, 2880, 2160},
        {{1024, 768}, "Ra", {}, 2880, 2160},
        {{1365, 768}, "RA", {}, 5438, 2160},
        {{1367, 768}, "RA", {}, 5452, 2160},
        {{1024, 768}, "", {{640, 480}}, 0, 0},
        {{1024, 768}, "RA 5", {{640, 480}}, 0, 0},
        {{1024, 768}, "RAA", {{640, 480}}, 0, 0},
        {{1280, 1024}, "", {{640, 480}}, 0, 0},
        {{640, 1024}, "", {}, 0, 4080},
        {{600, 400}, "", {}, -300, -600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " " + std::to_string(c.display.width()));
        display.requests.clear();
        state::resetSession();
        records::resetClassTable();
        auto& p = start(c.display, c.commandLine);
        EXPECT_EQ(display.requests, c.requests);
        for (int n = 1; n < ui::kScreenCount; ++n) {
            EXPECT_EQ(p.stage().screen(static_cast<ui::ScreenId>(n))->left(), c.left);
            EXPECT_EQ(p.stage().screen(static_cast<ui::ScreenId>(n))->top(), c.top);
        }
        EXPECT_TRUE(p.stage().screen(ui::ScreenId::Login)->isFront());
        EXPECT_TRUE(p.stage().screen(ui::ScreenId::Backdrop)->shown());
        EXPECT_EQ(p.backdrop().savedSize().width(), app::keepsDisplayMode(c.commandLine) ? 0 : c.display.width());
        program.reset();
    }
}

TEST_F(StartupTest, TheNumberAtTheStartOfTheCommandLinePacesTheDemonstrations)
{
    struct Case {
        const char* commandLine;
        double seconds;
        long passes;
    };
    const Case cases[] = {
        {"", 0.05, 0},
        {"RA", 0.05, 0},
        {"-1", 0, 0},
        {" -1 RA", 0, 0},
        {"5000000", 0, 1000000},
        {"0.5", 0, 0},
        // The decimal comma reads as the point does: half a pass is none.
        {"0,5", 0, 0},
        {"-0,5", 0, 0},
        {"3 RA", 0, 3},
        {"1000000", 0, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        state::resetSession();
        records::resetClassTable();
        auto& p = start({640, 480}, QString::fromLatin1(c.commandLine));
        auto* machining = static_cast<machining::MachiningScreen*>(p.stage().screen(ui::ScreenId::Machining));
        const double before = clock.now();
        const long steps = machining->stepCount();
        machining->StepDelay();
        EXPECT_NEAR(clock.now() - before, c.seconds, 1e-9);
        EXPECT_EQ(machining->lastPasses(), c.passes);
        EXPECT_EQ(machining->stepCount(), steps + 1);
        program.reset();
    }
}

// Without its faces the program neither aborts nor shows a screen: one box
// names the font folder, why and the package that brings it, and the start
// ends, so that the program stops with a non-zero exit code. Run in a
// process of its own whose font folder is missing from the first font on,
// as on a computer without the package.
TEST(FontFolder, AMissingFontFolderStopsTheStartWithAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KX_FONT_FOLDER_CHILD"), dir.filePath(QStringLiteral("liberation")));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=StartupTest.WithoutItsFacesTheStartNamesTheFolderAndStops")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

// (The child of the test above.)
TEST_F(StartupTest, WithoutItsFacesTheStartNamesTheFolderAndStops)
{
    const QString folder = qEnvironmentVariable("KX_FONT_FOLDER_CHILD");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by FontFolder.AMissingFontFolderStopsTheStartWithAMessage";
    ui::Fonts::setFolderForTesting(folder);
    program = std::make_unique<app::Program>();
    EXPECT_FALSE(program->start(QString()));
    settle();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text.toStdString(),
        (QStringLiteral("De lettertypen van het programma kunnen niet worden geladen:\r\n") + folder
            + QStringLiteral("\r\nOorzaak: de map ontbreekt\r\n"
                             "Vraag de beheerder om het pakket fonts-liberation te installeren.\r\n"
                             "Het programma stopt nu."))
            .toStdString());
    EXPECT_EQ(dialogs.shown()[0].style, 16);
    EXPECT_FALSE(QFileInfo::exists(dataFolder())); // nothing after it was started
}

// Faces that this account may not read ask for read rights on the folder
// and on the faces in it; the package is named as where they come from, not
// as what gives the rights.
TEST(FontsMessage, UnreadableFacesAskForReadRightsOnTheFolderAndTheFacesInIt)
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation");
    const struct {
        ui::FontTrouble::Cause cause;
        const char* causeLine;
    } cases[] = {
        {ui::FontTrouble::FolderUnreadable, "geen leesrechten op de map"},
        {ui::FontTrouble::FileUnreadable, "geen leesrechten op het bestand LiberationSans-Regular.ttf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.causeLine);
        const QString shown
            = app::texts::fontsUnusableText({c.cause, folder, QStringLiteral("LiberationSans-Regular.ttf")});
        EXPECT_EQ(shown.toStdString(),
            (QStringLiteral("De lettertypen van het programma kunnen niet worden geladen:\r\n") + folder
                + QStringLiteral("\r\nOorzaak: ") + QString::fromUtf8(c.causeLine)
                + QStringLiteral("\r\nVraag de beheerder om iedereen leesrechten te geven op deze map\r\n"
                                 "en op de lettertypen erin (uit het pakket fonts-liberation).\r\n"
                                 "Het programma stopt nu."))
                .toStdString());
    }
}

// A box as the user sees it.
struct SeenBox {
    QRect geometry;
    QFont font;
    QString text;
    QRect frame; // with the frame the platform put around it
};

std::string placeOf(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top()).toStdString();
}

// The box `show` shows as one of the program's own (`real`), as the user
// sees it, closed with its button; before and after, the boxes are
// `others`.
SeenBox seeBox(ui::Dialogs& real, platform::DialogService& others, const std::function<void()>& show)
{
    SeenBox seen;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        look.stop();
        seen = {box->geometry(), box->font(),
            box->textView() ? box->textView()->toPlainText() : box->textLabel()->text(), box->frameGeometry()};
        box->buttons().front()->click();
    });
    look.start();
    platform::services().dialogs = &real;
    show();
    platform::services().dialogs = &others;
    EXPECT_FALSE(look.isActive()) << "no box was shown";
    return seen;
}

// The stop before the program's first screen (here: a Data folder that
// cannot be made) stands in the middle of the display, enlarged as a box
// during the session is, on a display of 640x480, 1024x768 and 1920x1080:
// the same box shown during the session stands exactly where it stands.
TEST_F(StartupTest, AStopBeforeTheFirstScreenStandsAsABoxDuringTheSession)
{
    ui::Dialogs real;
    // The rest of the start has the scripted boxes.
    const auto seeBox = [&](const std::function<void()>& show) { return ::seeBox(real, dialogs, show); };
    display.zooms = true;
    const struct {
        QSize display;
        double zoom;
    } cases[] = {{{640, 480}, 1.0}, {{1024, 768}, 1.6}, {{1920, 1080}, 2.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display.width() << "x" << c.display.height());
        display.size = c.display;
        // A file where the Data folder should be.
        {
            QFile blocking(dataFolder());
            ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
        }
        const QString said = ui::messageLines(
            records::dataFolderMessage(records::DataFolderText::NotAFolder, records::dataFolderPath()));
        program = std::make_unique<app::Program>();
        real.setStage(&program->stage());
        const SeenBox stop = seeBox([&] { EXPECT_FALSE(program->start(QString())); });
        settle();
        real.setStage(nullptr);
        program.reset();
        EXPECT_EQ(stop.text.toStdString(), said.toStdString());
        EXPECT_EQ(stop.font.toString().toStdString(), ui::messageFont(c.zoom).toString().toStdString());
        EXPECT_NEAR(stop.geometry.center().x(), c.display.width() / 2.0, 1);
        EXPECT_NEAR(stop.geometry.center().y(), c.display.height() / 2.0, 1);
        EXPECT_LE(stop.geometry.width(), 640 * c.zoom);

        // The same box once the login screen stands.
        ASSERT_TRUE(QFile::remove(dataFolder()));
        state::resetSession();
        records::resetClassTable();
        real.setStage(&start(c.display, QString()).stage());
        ASSERT_DOUBLE_EQ(program->stage().zoom(), c.zoom);
        const SeenBox during = seeBox([&] {
            platform::dialogs().msgBox(
                records::dataFolderMessage(records::DataFolderText::NotAFolder, records::dataFolderPath()),
                platform::MsgBox::Critical | platform::MsgBox::SelectableText);
        });
        EXPECT_EQ(placeOf(stop.geometry), placeOf(during.geometry));
        real.setStage(nullptr);
        program.reset();
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    }
}

// A box asked to keep clear of part of the stage stands beside it, its
// frame and all wholly on the stage, also where the stage is enlarged and
// stands off the display's corner: where placeClearOf puts it.
TEST_F(StartupTest, ABoxThatKeepsClearOfPartOfTheStageStandsBesideItOnTheStage)
{
    ui::Dialogs real;
    display.zooms = true;
    const QRect keepClear(87, 168, 363, 92); // the stage's own pixels
    const struct {
        QSize display;
        double zoom;
        QRect stage;
    } cases[] = {{{640, 480}, 1.0, {0, 0, 640, 480}}, {{1024, 768}, 1.6, {0, 0, 1024, 768}},
        {{1920, 1080}, 2.25, {240, 0, 1440, 1080}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display.width() << "x" << c.display.height());
        state::resetSession();
        records::resetClassTable();
        real.setStage(&start(c.display, QString()).stage());
        ASSERT_EQ(program->stage().stageArea(), c.stage);
        const QString text = QStringLiteral("Kijk eerst welke leerling nu op het scherm staat.");
        const SeenBox seen
            = seeBox(real, dialogs, [&] { platform::dialogs().msgBox(text, platform::MsgBox::OkOnly, {}, keepClear); });
        // The frame the platform drew lies within the one allowed for.
        const QRect allowed(seen.frame.topLeft(), seen.geometry.size().grownBy(ui::frameAllowance(c.zoom)));
        EXPECT_TRUE(allowed.contains(seen.frame)) << placeOf(seen.frame);
        const QRect clear = ui::deviceRectAt(keepClear, c.zoom).translated(c.stage.topLeft());
        EXPECT_EQ(allowed.topLeft(), ui::placeClearOf(c.stage, allowed.size(), clear));
        EXPECT_TRUE(c.stage.contains(allowed)) << placeOf(allowed);
        EXPECT_FALSE(allowed.intersects(clear)) << placeOf(allowed);
        real.setStage(nullptr);
        program.reset();
    }
}

TEST_F(StartupTest, TheModeIsAskedForAndTheScreensAreCentredOnTheDisplayAsItIs)
{
    // A display that only emulates the mode keeps its size.
    display.keepsSize = true;
    auto& p = start({1024, 768}, "");
    EXPECT_EQ(display.requests, (std::vector<QSize> {{640, 480}}));
    EXPECT_EQ(p.stage().screen(ui::ScreenId::Login)->left(), 2880);
    EXPECT_EQ(p.stage().screen(ui::ScreenId::Login)->top(), 2160);
    EXPECT_TRUE(p.stage().screen(ui::ScreenId::Login)->isFront());
    EXPECT_FALSE(p.stage().ended());
}

TEST_F(StartupTest, TheEndAsksForTheSavedModeUnlessRA)
{
    auto& p = start({1280, 1024}, "");
    p.end();
    EXPECT_EQ(display.requests, (std::vector<QSize> {{640, 480}, {1280, 1024}}));
    EXPECT_TRUE(p.stage().ended());
    program.reset();

    display.requests.clear();
    state::resetSession();
    records::resetClassTable();
    auto& ra = start({1280, 1024}, "rA");
    ra.end();
    EXPECT_TRUE(display.requests.empty());
    EXPECT_TRUE(ra.stage().ended());
}

TEST_F(StartupTest, WindowCloseOnTheLoginScreenAsksTheStopQuestion)
{
    auto& p = start({1024, 768}, "RA");
    auto close = [&] {
        QCloseEvent e;
        QApplication::sendEvent(p.stage().backdrop(), &e);
        return e.isAccepted();
    };
    const size_t before = dialogs.shown().size();
    dialogs.answer(7);
    EXPECT_FALSE(close());
    const auto asked = shownSince(before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Wil je stoppen met dit programma?");
    EXPECT_EQ(asked[0].title, "STOPPEN");
    EXPECT_EQ(asked[0].style, 308);
    EXPECT_FALSE(p.stage().ended());

    // Another screen in front: the request is ignored.
    p.stage().screen(ui::ScreenId::Quiz)->show();
    settle();
    EXPECT_FALSE(close());
    EXPECT_EQ(dialogs.shown().size(), before + 1);

    p.stage().screen(ui::ScreenId::Quiz)->hide();
    settle();
    dialogs.answer(6);
    close();
    EXPECT_TRUE(p.stage().ended());
}

TEST_F(StartupTest, TheStopPathLeavesTheEventLoop)
{
    auto& p = start({1024, 768}, "");
    dialogs.answer(6);
    QTimer::singleShot(0, [&] {
        QCloseEvent e;
        QApplication::sendEvent(p.stage().backdrop(), &e);
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(p.stage().ended());
}

TEST_F(StartupTest, WindowCloseWhileBusyIsIgnored)
{
    auto& p = start({1024, 768}, "RA");
    const size_t before = dialogs.shown().size();
    ui::BusyScope busy(*p.stage().screen(ui::ScreenId::Login));
    QCloseEvent e;
    QApplication::sendEvent(p.stage().backdrop(), &e);
    EXPECT_EQ(dialogs.shown().size(), before);
}

TEST_F(StartupTest, TheRealDisplayZoomsTheStageToFillTheScreen)
{
    platform::ScreenDisplay real;
    platform::services().display = &real;
    auto& p = start({}, "");
    const QSize screen = real.deviceSize();
    const double z = platform::ScreenDisplay::fitZoom(screen, {640, 480});
    EXPECT_DOUBLE_EQ(p.stage().zoom(), z);
    // The login screen, enlarged, is centred on the backdrop.
    const QRect g = p.stage().screen(ui::ScreenId::Login)->geometry();
    EXPECT_NEAR(g.center().x(), screen.width() / 2.0, z + 1);
    EXPECT_NEAR(g.center().y(), screen.height() / 2.0, z + 1);
    EXPECT_NEAR(g.width(), 640 * z, 1);
    program.reset();
    platform::services().display = &display;
}

TEST_F(StartupTest, RAKeepsZoomOneAndTheLoginScreenGreyOnBlack)
{
    platform::ScreenDisplay real;
    platform::services().display = &real;
    auto& p = start({}, "RA");
    EXPECT_DOUBLE_EQ(p.stage().zoom(), 1.0);
    EXPECT_EQ(p.stage().screen(ui::ScreenId::Login)->geometry().size(), QSize(640, 480));
    EXPECT_EQ(p.stage().backdrop()->canvas().backColor(), QColor(Qt::black));
    EXPECT_EQ(p.stage().screen(ui::ScreenId::Login)->canvas().pixel(320, 240), ui::colour(ui::Palette::lightGrey));
    program.reset();
    platform::services().display = &display;
}

} // namespace

namespace {

// Each screen passes its own form name; the role's number must give it.
TEST_F(StartupTest, EachScreenIsNamedByItsRolesFormNumber)
{
    program = std::make_unique<app::Program>();
    for (int n = 1; n <= ui::kScreenCount; ++n) {
        const auto id = static_cast<ui::ScreenId>(n);
        SCOPED_TRACE(n);
        ASSERT_NE(program->stage().screen(id), nullptr);
        EXPECT_EQ(program->stage().screen(id)->objectName().toStdString(),
            QStringLiteral("Form%1").arg(ui::formNumber(id)).toStdString());
    }
}

} // namespace
