// Every page of every chapter of the lesson screen and the cutting-speed
// screen, read forward to the quiz and back to the first page, at zoom 1,
// 1.6 and 2.25: after each step the screen shows exactly what the same page
// painted afresh on a clean screen shows. No pixel of an earlier page
// remains and none of the page is missing, except where a chapter's own
// drawing keeps something of the page before (the table kKept below, each
// entry with its reason). Every picture shown also fills its box to the
// box's edges.
//
// The chapter is walked twice with the same presses, each time by a program
// made anew: the first walk takes the screen as each step leaves it, the
// second paints each page afresh (the screen emptied to its background,
// then its activation, which draws the whole page) and takes that. The
// blinking timers are stopped, so both walks see the same moment. One test
// per chapter and zoom, so that they run side by side; the chapters are the
// catalogue's and the chapter table's (chapter_cases.h).
#include "chapter_cases.h"
#include "turning_fixture.h"

#include "content/thread_table_geometry.h"
#include "speed/speed_lessons.h"
#include "speed/speed_screen.h"
#include "state/session.h"
#include "ui/dispatcher.h"

#include <gtest/gtest.h>

#include <QHashFunctions>
#include <QImage>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using lessons_test::ChapterCase;
using Id = state::ChapterId;

const std::vector<ChapterCase>& chapters()
{
    static const std::vector<ChapterCase> cases = lessons_test::everyChapter();
    return cases;
}

enum Way { Forward, Back };

// What a page keeps of the page before, or shows otherwise than its fresh
// drawing, where the chapter's own drawing says so: reached `way`, pages
// `from` to `to` may differ from their fresh drawing inside `area` (twips).
struct Kept {
    Id chapter;
    Way way;
    int from;
    int to;
    QRectF area;
    const char* why;
};

const Kept kKept[] = {
    {Id::CuttingSpeedLesson, Back, 6, 6, QRectF(5070, 0, 30, 7500),
        "the drawing area, painted white again to x 5085, covers half the separator bar"},
    {Id::CuttingSpeedLesson, Back, 13, 13, QRectF(5115, 0, 4485, 6570),
        "the table, drawn again to take page 14's guide lines away, leaves its small font for the text"},
    {Id::VdnLesson, Back, 4, 4, QRectF(5115, 0, 4485, 6570),
        "the table, drawn again for the check, leaves its small font for the text"},
    {Id::VdnLesson, Forward, 5, 16, QRectF(5115, 6585, 4485, 915),
        "page 5 clears the screen for the diagram; the button bar box is back at the next full drawing"},
    {Id::VdnLesson, Back, 1, 14, QRectF(5115, 6585, 4485, 915), "the same: the button bar box cleared on page 5"},
    {Id::Milling, Forward, 13, 15, QRectF(3800, 0, 30, 5085),
        "the legend's line, drawn after the grey text area, keeps its right column over the area's left edge"},
    {Id::Milling, Back, 12, 14, QRectF(3800, 0, 30, 5085), "the same legend line over the text area's edge"},
    {Id::Threads, Back, 27, 29, QRectF(4980, 390, 975, 2280),
        "page 30's picture, moved back to the left without a repaint, leaves the table beside it erased"},
    {Id::Fasteners, Back, 4, 4, QRectF(6400, 3300, 3200, 1500),
        "the spanner of pages 8 and 9 stays shown until page 3 hides the pictures"},
    {Id::TappingDieCutting, Forward, 13, 13, QRectF(4250, 1470, 550, 3550),
        "the arrows are drawn over the row frames, which a full drawing draws over the arrows"},
    {Id::TappingDieCutting, Back, 13, 13, QRectF(4250, 1470, 550, 3550), "the same arrows over the row frames"},
    {Id::TappingDieCutting, Forward, 14, 15, QRectF(4260, 1440, 60, 30),
        "the blue arrow's head reaches one pixel above the box that wipes the arrows"},
    {Id::TappingDieCutting, Back, 11, 12, QRectF(4260, 1440, 60, 30), "the same pixel of the blue arrow's head"},
    {Id::FitConcepts, Forward, 32, 45, QRectF(7840, 5100, 10, 2100),
        "the rules of page 31 reach x 7850, past the text band's wipe at x 7825"},
    {Id::FitConcepts, Back, 1, 44, QRectF(7840, 5100, 10, 2100), "the same ends of page 31's rules"},
    {Id::FitConcepts, Back, 35, 42, QRectF(1650, 1600, 3900, 1350),
        "the shaft slides back in steps that end short of the place it is shown at going forward"},
    {Id::IsoFits, Forward, 21, 37, QRectF(5290, 180, 15, 440),
        "the heading frame's white edge and the designation's grey box share a column; the last drawn shows"},
    {Id::IsoFits, Back, 20, 36, QRectF(5290, 180, 15, 440), "the same shared column"},
    {Id::IsoFits, Back, 12, 14, QRectF(1650, 1200, 4500, 950),
        "the shaft's tolerance field slides back in steps that end short of its place going forward"},
};

class PageWalkTest : public lessons_test::TurningChapterTest,
                     public testing::WithParamInterface<std::tuple<double, int>> {
protected:
    void SetUp() override
    {
        TurningChapterTest::SetUp();
        lesson->canvas().setDrawLog(nullptr);
    }

    // The program as it starts, at `zoom`: its screens and chapters made
    // anew, so that each walk begins from the same state.
    void startAt(double zoom)
    {
        testing_support::settle();
        stage.reset();
        makeProgram();
        speed::registerSpeedLessons();
        speed = static_cast<speed::SpeedScreen*>(stage->screen(ui::ScreenId::Speed));
        // Blinking marks would make the two walks see different moments.
        lesson->blinkTimer->setInterval(0);
        speed->blinkTimer->setInterval(0);
        stage->setZoom(zoom);
    }

    // A page as the first walk saw it: each device row of the screen's
    // image as a fingerprint, the areas the page may keep left out.
    struct Visit {
        Way way;
        int page;
        std::vector<size_t> rows;
    };

    // The device rectangles of what `chapter` may keep, reached `way`, on
    // the page the screen shows.
    std::vector<QRect> keptAreas(const ChapterCase& chapter, Way way, ui::Screen* s) const
    {
        std::vector<QRect> areas;
        for (const Kept& k : kKept)
            if (k.chapter == chapter.chapter() && k.way == way && page(s) >= k.from && page(s) <= k.to)
                areas.push_back(s->deviceRect(QRect(QPoint(ui::px(k.area.left()), ui::px(k.area.top())),
                    QPoint(ui::px(k.area.right()), ui::px(k.area.bottom())))));
        return areas;
    }

    // The chapter read forward to its quiz, opened again and read back from
    // the page before its summary; `visit` sees every page reached.
    void walk(const ChapterCase& k, double zoom, const std::function<void(Way, ui::Screen*)>& visit)
    {
        startAt(zoom);
        openSubMenu(k.subject());
        click(subMenu->button(k.button()));
        ui::Screen* s = stage->front();
        ASSERT_TRUE(s == lesson || s == speed);
        int last = 0;
        for (int steps = 0; s->shown() && steps < 60; ++steps) {
            last = page(s);
            visit(Forward, s);
            forward(s);
        }
        ASSERT_FALSE(s->shown()) << "the chapter did not reach its quiz";
        quiz->hide();
        testing_support::settle();
        click(subMenu->button(k.button()));
        ASSERT_EQ(stage->front(), s);
        while (page(s) < last - 1)
            forward(s);
        while (page(s) > 0) {
            click(s == lesson ? lesson->backButton : speed->backButton);
            visit(Back, s);
        }
    }

    // "Verder", or what the page asks of the pupil instead.
    void forward(ui::Screen* s)
    {
        const int p = page(s);
        const Id chapter = state::session().chapter;
        if (s == speed && chapter == Id::CuttingSpeedLesson && (p == 4 || p == 6)) {
            click(p == 4 ? static_cast<ui::Control*>(speed->speedLineBox) : speed->finishingButton);
            return;
        }
        if (s == speed && chapter == Id::VdnLesson)
            placeVdnLines(p);
        if (s == lesson && chapter == Id::Threads && p >= 19 && p <= 23) {
            pointAtAskedCell(p);
            return;
        }
        if (s == lesson && chapter == Id::IsoFits && p == 27)
            click(lesson->holesButton);
        click(s == lesson ? lesson->nextButton : speed->nextButton);
    }
    void placeVdnLines(int p)
    {
        auto set = [](ui::ScrollBar* bar, int v) {
            testing_support::scrollTo(bar, v);
            testing_support::settle();
        };
        if (p == 3) {
            set(speed->columnBar, 1);
            set(speed->rowBar, 1);
        } else if (p == 7) {
            set(speed->columnBar, 1800);
        } else if (p == 9) {
            set(speed->rowBar, 3960);
        } else if (p == 13) {
            set(speed->columnBar, 1415);
            set(speed->rowBar, 2855);
        }
    }
    void pointAtAskedCell(int p)
    {
        namespace tt = content::thread_table;
        const int cells[][2] = {{3, tt::NutCore}, {12, tt::Flank}, {7, tt::Outer}, {2, tt::Pitch}, {10, tt::BoltCore}};
        const auto [row, column] = cells[p - 19];
        testing_support::clickAt(
            lesson, (tt::columnLeft(column) + tt::columnRight(column)) / 2, (tt::rowTop(row) + tt::rowBottom(row)) / 2);
        testing_support::settle();
    }

    // Every picture shown fills its box to the box's edges on the device.
    void expectPicturesFillTheirBoxes(ui::Screen* s, Way way)
    {
        for (const auto& c : s->controls()) {
            const auto* box = dynamic_cast<const ui::PictureBox*>(c.get());
            if (!box || !box->visible() || box->picture().isNull())
                continue;
            EXPECT_EQ(box->canvas().deviceDisplay().size(), s->deviceRect(box->innerPixelRect()).size())
                << (way == Forward ? "forward" : "back") << " onto page " << page(s) << ": "
                << box->name().toStdString();
        }
    }

    int page(ui::Screen* s) const { return s == lesson ? lesson->currentPage() : speed->currentPage(); }
    // The screen as it shows now, with its controls: what grab() draws,
    // drawn into one image kept for every step rather than a new picture,
    // converted, for each of the hundreds of steps (a few megabytes each at
    // the largest zoom). Where nothing draws it stays black, as a grab
    // read as RGB32 shows it.
    const QImage& shot(ui::Screen* s)
    {
        if (shown_.size() != s->size())
            shown_ = QImage(s->size(), QImage::Format_RGB32);
        shown_.fill(Qt::black);
        s->render(&shown_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return shown_;
    }
    const QImage& freshShot(ui::Screen* s)
    {
        s->setBackColor(s->canvas().backColor()); // a clean screen: its background alone
        ui::Dispatcher::instance().requestActivate(s);
        testing_support::settle();
        return shot(s);
    }

    speed::SpeedScreen* speed = nullptr;
    QImage shown_;
};

// A fingerprint of each row of `image`, the pixels inside `left` out.
std::vector<size_t> rowPrints(const QImage& image, const std::vector<QRect>& left)
{
    std::vector<size_t> prints(size_t(image.height()));
    std::vector<QRgb> row(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool whole
            = std::none_of(left.begin(), left.end(), [&](const QRect& r) { return y >= r.top() && y <= r.bottom(); });
        if (whole) { // most rows: the image's own pixels, not a copy
            prints[size_t(y)] = qHashBits(pixels, row.size() * sizeof(QRgb));
            continue;
        }
        std::copy(pixels, pixels + image.width(), row.begin());
        for (const QRect& r : left)
            if (y >= r.top() && y <= r.bottom())
                std::fill(row.begin() + std::clamp(r.left(), 0, image.width()),
                    row.begin() + std::clamp(r.right() + 1, 0, image.width()), 0u);
        prints[size_t(y)] = qHashBits(row.data(), row.size() * sizeof(QRgb));
    }
    return prints;
}

TEST_P(PageWalkTest, EveryPageShowsOnlyItselfForwardAndBack)
{
    const auto [zoom, index] = GetParam();
    const ChapterCase& k = chapters()[size_t(index)];
    SCOPED_TRACE(testing::Message() << k.name << " at zoom " << zoom);

    std::vector<Visit> stepped;
    walk(k, zoom, [&](Way way, ui::Screen* s) {
        stepped.push_back({way, page(s), rowPrints(shot(s), keptAreas(k, way, s))});
        expectPicturesFillTheirBoxes(s, way);
    });
    ASSERT_FALSE(HasFatalFailure());
    size_t i = 0;
    walk(k, zoom, [&](Way way, ui::Screen* s) {
        ASSERT_LT(i, stepped.size());
        const Visit& v = stepped[i++];
        ASSERT_EQ(v.way, way);
        ASSERT_EQ(v.page, page(s));
        const std::vector<size_t> fresh = rowPrints(freshShot(s), keptAreas(k, way, s));
        ASSERT_EQ(fresh.size(), v.rows.size());
        std::vector<int> differing;
        for (size_t y = 0; y < fresh.size(); ++y)
            if (fresh[y] != v.rows[y])
                differing.push_back(int(y));
        EXPECT_TRUE(differing.empty()) << (way == Forward ? "forward" : "back") << " onto page " << v.page << ": "
                                       << differing.size() << " device rows differ from " << differing.front() << " to "
                                       << differing.back();
    });
    EXPECT_EQ(i, stepped.size());
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageWalkTest,
    testing::Combine(testing::Values(1.0, 1.6, 2.25), testing::Range(0, int(chapters().size()))),
    [](const testing::TestParamInfo<std::tuple<double, int>>& info) {
        return chapters()[size_t(std::get<1>(info.param))].name + "_zoom"
            + std::to_string(int(std::get<0>(info.param) * 100));
    });

} // namespace
