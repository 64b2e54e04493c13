#pragma once
// The lesson screen on a stage of its own, with a small test chapter that
// each test registers under the chapter rows it plays, a picture store that
// knows a few test pictures, and the canvas's draw log.
#include "support/fakes.h"
#include "viewer/chapter.h"
#include "viewer/chapter_registry.h"
#include "viewer/lesson_screen.h"

#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace viewer_test {

// Pictures by name, of a size the test chooses; records every load.
class TestPictures : public platform::PictureStore {
public:
    QHash<QString, QSize> sizes; // pixels
    std::vector<QString> loads;
    QImage load(const QString& name) override
    {
        loads.push_back(name);
        const auto it = sizes.find(name.toLower());
        if (it == sizes.end())
            return {};
        QImage img(*it, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        return img;
    }
};

// What the test chapter was asked to do, in order.
struct ChapterCall {
    QString procedure;
    int page;
    int previous;
    bool operator==(const ChapterCall&) const = default;
};

// Text pages 0 to 3; page 2 shows a picture when it is reached from page
// 1; the summary has one key point. Drawn boxes are logged by name.
class TestChapter : public viewer::Chapter {
public:
    TestChapter(QString procedure, std::vector<ChapterCall>& calls, std::vector<viewer::Element>& elements)
        : procedure_(std::move(procedure))
        , calls_(calls)
        , elements_(elements)
    {
    }
    void drawPage(viewer::PageContext& ctx) override
    {
        calls_.push_back({procedure_, ctx.page(), ctx.previous()});
        static constexpr std::array<viewer::TextLine, 4> kPages {{
            {u"Eerste pagina.", 100, 0, 0, u"pagina"},
            {u"Tweede pagina.", 100, 0, 1},
            {u"Derde pagina.", 100, 0, 0},
            {u"Vierde pagina.", 100, 0, 0},
        }};
        if (ctx.page() < 0 || ctx.page() > 3)
            return;
        if (ctx.page() == 2 && ctx.cameFrom(1))
            ctx.showPicture(1, u"test.bmp", 4800, 1100);
        ctx.print(std::span(&kPages[ctx.page()], 1));
    }
    int lastPage() const override { return viewer::kNone; } // a stand-in: no row is held to it
    std::span<const viewer::TextLine> summaryPoints() const override
    {
        static constexpr std::array<viewer::TextLine, 1> kPoints {{{u"- Een punt.", 100, 150, 15}}};
        return kPoints;
    }
    void drawElement(viewer::Element e, viewer::PageContext&) override { elements_.push_back(e); }

private:
    QString procedure_;
    std::vector<ChapterCall>& calls_;
    std::vector<viewer::Element>& elements_;
};

// The quiz screen as a chapter's hand-over sees it: it records the topic it
// was asked to start and whether the lesson screen was hidden by then.
class QuizStandIn : public ui::Screen, public ui::QuizIntents {
public:
    QuizStandIn()
        : ui::Screen(QStringLiteral("Form6"))
    {
    }
    struct Request {
        int topic;
        bool lessonScreenShown;
    };
    std::vector<Request> requests;
    ui::Screen* lessonScreen = nullptr;
    void startQuiz(int topic) override { requests.push_back({topic, lessonScreen->shown()}); }
};

class LessonTest : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        viewer::ChapterRegistry::instance().clear();
        pics.sizes.insert(QStringLiteral("test.bmp"), QSize(100, 60));
        platform::services().pictures = &pics;
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            if (id == ui::ScreenId::Lesson)
                return std::make_unique<viewer::LessonScreen>();
            if (id == ui::ScreenId::Quiz)
                return std::make_unique<QuizStandIn>();
            if (id == ui::ScreenId::SubMenu)
                return std::make_unique<testing_support::SubMenuStandIn>();
            return nullptr;
        });
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
        quiz = static_cast<QuizStandIn*>(stage->screen(ui::ScreenId::Quiz));
        quiz->lessonScreen = lesson;
        lesson->canvas().setDrawLog(&drawn);
        ui::Dispatcher::instance().setLog(&events);
    }
    void TearDown() override
    {
        testing_support::settle();
        ui::Dispatcher::instance().setLog(nullptr);
        stage.reset();
        viewer::ChapterRegistry::instance().clear();
        AppTest::TearDown();
    }

    void play(QStringView procedure)
    {
        viewer::ChapterRegistry::instance().add(
            procedure, std::make_unique<TestChapter>(procedure.toString(), calls, elements));
    }
    // The sub-menu in front, then the chapter opened on page 0 as its
    // lesson button does.
    void open(state::Subject subject, state::ChapterId chapter)
    {
        state::session().subject = subject;
        state::session().chapter = chapter;
        lesson->openAt(0);
        stage->screen(ui::ScreenId::SubMenu)->show();
        testing_support::settle();
        lesson->show();
        testing_support::settle();
        forget();
    }
    void forget()
    {
        calls.clear();
        elements.clear();
        drawn.clear();
        events.clear();
        pics.loads.clear();
    }
    void click(ui::Control* c)
    {
        testing_support::click(c);
        testing_support::settle();
    }
    // Steps page by page with "Verder" to `page`.
    void forwardTo(int page)
    {
        while (lesson->currentPage() < page)
            click(lesson->nextButton);
        forget();
    }
    std::vector<ui::DrawRecord> wipes() const
    {
        std::vector<ui::DrawRecord> w;
        for (const auto& r : drawn)
            if (r.kind == ui::DrawRecord::Wipe)
                w.push_back(r);
        return w;
    }
    bool printed(const QString& text) const
    {
        for (const auto& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return true;
        return false;
    }
    QColor pixelAt(double x, double y) const { return lesson->canvas().pixel(ui::px(x), ui::px(y)); }

    TestPictures pics;
    std::unique_ptr<ui::Stage> stage;
    viewer::LessonScreen* lesson = nullptr;
    QuizStandIn* quiz = nullptr;
    std::vector<ChapterCall> calls;
    std::vector<viewer::Element> elements;
    std::vector<ui::DrawRecord> drawn;
    std::vector<ui::Dispatcher::LogEntry> events;
};

} // namespace viewer_test
