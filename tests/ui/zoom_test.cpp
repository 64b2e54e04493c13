// The enlarged stage: geometry and mouse positions at a zoom.
#include "support/fakes.h"

#include <QApplication>
#include <QMouseEvent>

using namespace testing_support;

namespace {

class ZoomTest : public StageTest { };

TEST_F(ZoomTest, AClickAtAZoomedPixelReachesItsTwips)
{
    stage->setZoom(2.25);
    ui::Screen* s = screen(ui::ScreenId::Lesson);
    s->show();
    settle();
    std::vector<QPointF> seen;
    s->onMouseDown = [&](int button, int, double x, double y) {
        EXPECT_EQ(button, ui::LeftButton);
        seen.emplace_back(x, y);
    };
    // Device pixel d lies in logical pixel floor(d / 2.25).
    const std::vector<std::pair<QPointF, QPointF>> cases = {
        {{0, 0}, {0, 0}},
        {{2.2, 2.2}, {0, 0}},
        {{2.25, 4.6}, {15, 30}},
        {{719, 721}, {4785, 4800}},
        {{1439.9, 1079.9}, {9585, 7185}},
    };
    for (const auto& [device, twips] : cases) {
        QMouseEvent press(
            QEvent::MouseButtonPress, device, s->mapToGlobal(device), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &press);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), twips) << device.x() << "," << device.y();
    }
    clickAt(s, 4800, 3600);
    EXPECT_EQ(seen.back(), QPointF(4800, 3600));
}

TEST_F(ZoomTest, ScreensAndControlsAreEnlargedBlockByBlock)
{
    ui::Screen* s = screen(ui::ScreenId::Lesson);
    s->setLeft(1500);
    s->setTop(750);
    auto* b = s->addButton("Command1", 1500, 1500, 1500, 375, "Verder");
    stage->setZoom(2.25);
    // A screen at logical pixel (100, 50) of 640 by 480.
    EXPECT_EQ(s->geometry(), QRect(225, 112, 1440, 1080));
    // Pixels 100..199 by 100..124: device floor(100 * 2.25) to floor(200 * 2.25).
    EXPECT_EQ(b->widget()->geometry(), QRect(225, 225, 225, 56));
    stage->setZoom(1);
    EXPECT_EQ(b->widget()->geometry(), QRect(100, 100, 100, 25));
}

TEST_F(ZoomTest, BackdropTwipsAreTheDisplayAtTheZoom)
{
    display.size = {1920, 1080};
    stage->setZoom(2.25);
    EXPECT_NEAR(stage->backdropTwips().width(), 12800, 1e-6);
    EXPECT_NEAR(stage->backdropTwips().height(), 7200, 1e-6);
}

} // namespace

namespace {

// Dark pixels of a control as the user sees it.
int inkOf(QWidget* w)
{
    const QImage img = w->grab().toImage();
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 80)
                ++ink;
    return ink;
}

class ZoomedControls : public StageTest, public testing::WithParamInterface<double> { };

TEST_P(ZoomedControls, ABoldCaptionIsBoldAtEveryZoom)
{
    stage->setZoom(GetParam());
    ui::Screen* s = screen(ui::ScreenId::Speed);
    s->show();
    settle();
    ui::CommandButton* bold = s->addButton("Command1", 600, 600, 1455, 375, "Hoofdmenu");
    ui::CommandButton* regular = s->addButton("Command2", 600, 1200, 1455, 375, "Hoofdmenu");
    bold->setFont(QStringLiteral("Arial"), 8.25, true);
    regular->setFont(QStringLiteral("Arial"), 8.25, false);
    EXPECT_TRUE(QFontInfo(bold->widget()->font()).bold());
    // Bold strokes leave clearly more ink than regular ones.
    EXPECT_GT(inkOf(bold->widget()), inkOf(regular->widget()) * 1.15);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedControls, testing::Values(1.0, 1.6, 2.25));

} // namespace

namespace {

// The round mark of a quiz answer: the first run of columns from the left
// that carry anything but the button's ground, and its rows.
QRect markOf(QWidget* w)
{
    const QImage img = w->grab().toImage();
    const QRgb ground = img.pixel(img.width() - 1, 0);
    QRect mark;
    bool started = false;
    for (int x = 0; x < img.width(); ++x) {
        QRect column;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != ground)
                column |= QRect(x, y, 1, 1);
        if (column.isEmpty() && started)
            break;
        started = started || !column.isEmpty();
        mark |= column;
    }
    return mark;
}

TEST_F(ZoomTest, AnAnswersRoundMarkGrowsWithTheStage)
{
    ui::Screen* s = screen(ui::ScreenId::Quiz);
    s->show();
    settle();
    ui::OptionButton* answer = s->addOption("Option1", 4920, 960, 4575, 375);
    answer->setFont(QStringLiteral("Arial"), 12, true);
    answer->setCaption(QStringLiteral("Met cilindrische schacht."));
    answer->setValue(true);
    stage->setZoom(1);
    const QRect atOne = markOf(answer->widget());
    ASSERT_GE(atOne.width(), 10);
    for (double zoom : {1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        stage->setZoom(zoom);
        const QRect mark = markOf(answer->widget());
        EXPECT_NEAR(mark.width(), atOne.width() * zoom, 2);
        EXPECT_NEAR(mark.height(), atOne.height() * zoom, 2);
        EXPECT_LE(mark.bottom(), answer->widget()->height() - 1);
    }
}

} // namespace

namespace {

// A picture box shows its picture over every device pixel it covers, at
// every place on the screen, with and without a border: no line of the
// box's own grey stays at its right or lower edge. What is drawn in the box
// lies on the screen's blocks: a line in the box covers the same device
// pixels as the same line drawn on the screen.
TEST_P(ZoomedControls, APictureBoxIsCoveredToItsEdgesWhereverItStands)
{
    stage->setZoom(GetParam());
    ui::Screen* s = screen(ui::ScreenId::Lesson);
    s->show();
    settle();
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ui::PictureBox* box = s->addPictureBox(QStringLiteral("Picture1"), 0, 0, 300, 300);
    for (int border : {0, 1})
        for (int left = 0; left < 5; ++left)
            for (int top = 0; top < 5; ++top) {
                SCOPED_TRACE(testing::Message() << "border " << border << " at pixel " << left << ", " << top);
                box->setBorderStyle(border);
                box->move(left * 15.0, top * 15.0, 300, 300);
                box->setPicture(picture);
                const QImage shown = box->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(shown.size(), s->deviceRect(box->pixelRect()).size());
                const QRect inside
                    = s->deviceRect(box->innerPixelRect()).translated(-s->deviceRect(box->pixelRect()).topLeft());
                int grey = 0;
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        grey += shown.pixel(x, y) != QColor(Qt::red).rgb();
                EXPECT_EQ(grey, 0);
            }
    // A line drawn in a box at logical pixel 3 over the box's pixel 5 takes
    // the device columns of the screen's pixel 8.
    box->setBorderStyle(0);
    box->setPicture({});
    box->move(45, 0, 300, 300);
    box->canvas().setBackColor(Qt::white);
    box->canvas().line(75, 0, 75, 150, QColor(Qt::black));
    const QImage shown = box->widget()->grab().toImage();
    const QRect column = s->deviceRect(QRect(8, 0, 1, 1)).translated(-s->deviceRect(box->pixelRect()).topLeft());
    for (int x = 0; x < shown.width(); ++x)
        EXPECT_EQ(shown.pixel(x, 0) == QColor(Qt::black).rgb(), x >= column.left() && x <= column.right()) << x;
}

} // namespace
