// The real machine seams: pictures by name, the clock, the display stand-in.
#include "platform/picture_store.h"
#include "platform/system_services.h"
#include "support/fakes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

namespace {

std::vector<QString>* g_warnings = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg && g_warnings)
        g_warnings->push_back(msg);
    if (type == QtCriticalMsg)
        ADD_FAILURE() << "qCritical: " << msg.toStdString();
}

class PicturesTest : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        folder = QDir(programFolder()).filePath("Afbeeldingen");
        QDir().mkpath(folder);
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        ASSERT_TRUE(image.save(QDir(folder).filePath("schbeves.bmp"), "BMP"));
        QFile broken(QDir(folder).filePath("kapot.bmp"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("geen plaatje");
    }
    QString folder;
};

TEST_F(PicturesTest, NamesAreFoundWithoutRegardToCase)
{
    platform::FolderPictures store;
    for (const char* name : {"Schbeves.bmp", "SCHBEVES.BMP", "\\Afbeeldingen\\schBeves.bmp"}) {
        const QImage img = store.load(name);
        EXPECT_EQ(img.size(), QSize(30, 20)) << name;
    }
}

TEST_F(PicturesTest, MissingOrUnreadablePicturesAreEmptyWithOneWarningEach)
{
    platform::FolderPictures store;
    std::vector<QString> warnings;
    g_warnings = &warnings;
    auto previous = qInstallMessageHandler(collectWarnings);
    const bool missingEmpty = store.load("ontbreekt.bmp").isNull() && store.load("Ontbreekt.bmp").isNull();
    const bool brokenEmpty = store.load("kapot.bmp").isNull();
    const bool emptyName = store.load("").isNull();
    qInstallMessageHandler(previous);
    g_warnings = nullptr;
    EXPECT_TRUE(missingEmpty);
    EXPECT_TRUE(brokenEmpty);
    EXPECT_TRUE(emptyName);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(SystemClock, AWaitLetsEventsRunAndLastsItsTime)
{
    platform::SystemClock clock;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const double start = clock.now();
    clock.wait(0.05);
    const double took = clock.now() - start;
    EXPECT_TRUE(ran);
    EXPECT_GE(took, 0.05);
    EXPECT_LT(took, 0.5);
}

TEST(SystemRandom, StaysInItsRange)
{
    platform::SystemRandom r;
    for (int i = 0; i < 1000; ++i) {
        const double v = r.uniform();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(ScreenDisplay, ZoomIsTheLargestFactorAtWhichTheModeFits)
{
    using platform::ScreenDisplay;
    EXPECT_DOUBLE_EQ(ScreenDisplay::fitZoom({1024, 768}, {640, 480}), 1.6);
    EXPECT_DOUBLE_EQ(ScreenDisplay::fitZoom({1920, 1080}, {640, 480}), 2.25);
    EXPECT_DOUBLE_EQ(ScreenDisplay::fitZoom({1280, 1024}, {640, 480}), 2.0);
    EXPECT_DOUBLE_EQ(ScreenDisplay::fitZoom({600, 400}, {640, 480}), 1.0);
}

TEST(ScreenDisplay, AModeRequestZoomsAndLeavesTheSystemModeAlone)
{
    platform::ScreenDisplay d;
    const QSize own = d.deviceSize();
    d.requestMode(640, 480);
    EXPECT_DOUBLE_EQ(d.zoom(), platform::ScreenDisplay::fitZoom(own, {640, 480}));
    EXPECT_EQ(d.deviceSize(), own); // the system mode is untouched
    d.requestMode(own.width(), own.height());
    EXPECT_DOUBLE_EQ(d.zoom(), platform::ScreenDisplay::fitZoom(own, {640, 480}));
}

TEST(PdfPrinter, TestsPrintToAFile)
{
    QTemporaryDir dir;
    testing_support::PdfPrinter p(dir.filePath("x.pdf"));
    EXPECT_TRUE(p.available());
    EXPECT_EQ(p.printer()->outputFormat(), QPrinter::PdfFormat);
}

} // namespace

namespace {

// The print preview shows its Print button on every screen the program
// runs on, and the whole toolbar where the screen is wide enough for it.
TEST(PrintPreview, ThePrintButtonShowsOnEveryScreenSize)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("voorbeeld.pdf"));
    for (const QSize screen :
        {QSize(640, 480), QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        QPrintPreviewDialog preview(&printer);
        platform::arrangePreview(preview, screen);
        preview.show();
        QCoreApplication::processEvents();
        EXPECT_LE(preview.width(), screen.width());
        EXPECT_LE(preview.height(), screen.height());
        QAction* print = platform::previewPrintAction(preview);
        ASSERT_NE(print, nullptr);
        auto* bar = preview.findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        QWidget* button = bar->widgetForAction(print);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(bar->rect().contains(button->geometry()));
        // From 1024 by 768 on the whole toolbar fits: no "»" at its end.
        if (screen.width() >= 1024) {
            auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(!more || !more->isVisible());
        }
        preview.hide();
    }
}

} // namespace
