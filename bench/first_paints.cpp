#include "first_paints.h"

#include "bench_support.h"
#include "profile_parts.h"
#include "program_session.h"

#include "login/login_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screen.h"
#include "ui/stage.h"
#include "viewer/lesson_screen.h"
#if defined(KX_BENCH_GLYPH_ROWS_STORE)
#include "ui/glyph_rows_store.h"
#endif

// A build that places glyphs itself draws the long line so.
#if defined(KX_BENCH_PLACED_TEXT)
#include "ui/glyph_placement.h"
#endif

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>

namespace bench {

namespace {

constexpr double kLongLineTarget = 2.0; // ms
const QSize kZoomOne(640, 480);

const char* const kScreens[] = {"teacher menu", "class overview of 30", "tables screen", "dense lesson page", nullptr};

// Opens the screen `name` up to its last click, then times that click until
// every paint it caused is done, in wall time.
double firstPaint(Session& s, const QString& name)
{
    using ui::ScreenId;
    // Under callgrind the click is a profile part of its own, named by
    // the screen.
    auto timed = [&name](const std::function<void()>& action) {
        CALLGRIND_ZERO_STATS;
        // Fresh pages the click takes from the system: each costs wall time
        // that no instruction count shows.
        rusage before {};
        getrusage(RUSAGE_SELF, &before);
        const double ms = medianMs(1, action);
        rusage after {};
        getrusage(RUSAGE_SELF, &after);
        if (qEnvironmentVariableIsSet("KX_BENCH_TRACE"))
            std::fprintf(stderr, "first paint: %s: %ld fresh pages\n", qPrintable(name), after.ru_minflt - before.ru_minflt);
        CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("first paint: %1").arg(name)));
        return ms;
    };
    if (name == u"teacher menu") {
        s.openMainMenu();
        auto* login = s.screen<login::LoginScreen>(ScreenId::Login);
        click(s.screen<menus::MainMenuScreen>(ScreenId::MainMenu)->stopButton);
        click(login->teacherModuleButton);
        type(login->entryBox, QStringLiteral("kopris"));
        return timed([&] { type(login->entryBox, QStringLiteral("\r")); });
    }
    if (name == u"class overview of 30") {
        auto* login = static_cast<login::LoginScreen*>(s.openTeacherMenu());
        click(login->classResultsButton);
        return timed([&] { choose(login->pickList, 0); });
    }
    if (name == u"tables screen") {
        s.openMainMenu();
        click(s.screen<menus::MainMenuScreen>(ScreenId::MainMenu)->rowButton(state::subjectNumber(state::Subject::Fits) - 1));
        return timed([&] { click(s.screen<menus::SubMenuScreen>(ScreenId::SubMenu)->button(5)); });
    }
    // The ISO chapter's table pages are the densest lesson pages.
    s.openLesson(state::Subject::Fits, 3);
    auto* lesson = s.screen<viewer::LessonScreen>(ScreenId::Lesson);
    while (lesson->currentPage() < 25 && lesson->nextButton->enabled()) {
        const int page = lesson->currentPage();
        click(lesson->nextButton);
        if (lesson->currentPage() == page)
            break;
    }
    const int from = lesson->currentPage();
    const double ms = timed([&] { click(lesson->nextButton); });
    if (qEnvironmentVariableIsSet("KX_BENCH_TRACE"))
        std::fprintf(stderr, "dense lesson page: page %d to %d\n", from, lesson->currentPage());
    return ms;
}

} // namespace

const char* const* firstPaintScreens() { return kScreens; }

int firstPaintTimes(int argc, char** argv)
{
    const QString name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication app(argc, argv);
#if defined(KX_BENCH_SHIPPED_GLYPH_ROWS)
    // The outlines the build measured, as the program reads them from its
    // folder, and those a run before kept, as the program keeps them.
    ui::GlyphRowsStore::open(qEnvironmentVariable("KX_BENCH_GLYPH_ROWS"), QStringLiteral(KX_BENCH_SHIPPED_GLYPH_ROWS));
#elif defined(KX_BENCH_GLYPH_ROWS_STORE)
    // The outlines a run before kept, as the program keeps them.
    if (const QString kept = qEnvironmentVariable("KX_BENCH_GLYPH_ROWS"); !kept.isEmpty())
        ui::GlyphRowsStore::open(kept);
#endif
    double ms = none();
    {
        Session session(kZoomOne, false);
        ms = firstPaint(session, name);
    }
#if defined(KX_BENCH_GLYPH_ROWS_STORE)
    // What the program writes once it rests.
    ui::GlyphRowsStore::flush();
#endif
    const QString kept = qEnvironmentVariableIsSet("KX_BENCH_GLYPH_ROWS") ? QStringLiteral(", outlines kept") : QString();
    report({QStringLiteral("first paint: %1, zoom 1%2").arg(name, kept), ms, QStringLiteral("ms"), none(), none(), false});
    return 0;
}

int longLineTimes(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A line of 600 characters of a lesson's text, drawn at zoom 1 the
    // first time (placed, in a build that places glyphs itself): each run's
    // line differs in its first word.
    const QString words = QStringLiteral(
        "Bij het draaien van staal kies je de snijsnelheid uit de tabel en reken je het toerental uit. ");
    QImage image(8000, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(ui::Fonts::canvasFont(QStringLiteral("Arial"), 8.25, false));
    int run = 0;
    auto draw = [&] {
        QString line = QString::number(run++) + u' ';
        while (line.size() < 600)
            line += words;
        line.truncate(600);
#if defined(KX_BENCH_PLACED_TEXT)
        ui::drawPlacedText(p, QRectF(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignTop, line);
#else
        p.drawText(QRectF(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignTop, line);
#endif
    };
    draw(); // the font's glyphs met once, as any screen before it meets them
    const double first = medianMs(9, draw);
    report({QStringLiteral("a 600-character line drawn at zoom 1"), first, QStringLiteral("ms"), none(),
        kLongLineTarget, false});
    return 0;
}

int memoryAfterTours(int argc, char** argv)
{
    QSize display(1920, 1080);
    if (argc > 2) {
        const QStringList wh = QString::fromLocal8Bit(argv[2]).split(u'x');
        if (wh.size() == 2)
            display = QSize(wh[0].toInt(), wh[1].toInt());
    }
    QApplication app(argc, argv);
    Session session(display, false);
    session.openMainMenu();
    for (int tour = 1; tour <= 5; ++tour) {
        for (const Scene& scene : scenes()) {
            scene.open(session);
            while (scene.next && scene.next(session)) { }
            scene.leave(session);
        }
        session.openMainMenu();
        // As a pupil reads the menu between two tours.
        restFor(1500);
        if (qEnvironmentVariableIsSet("KX_BENCH_TRACE"))
            std::fprintf(stderr, "after tour %d: %ld kB\n", tour, residentKb());
    }
    restFor(3000);
    report({QStringLiteral("resident memory after five tours, %1x%2").arg(display.width()).arg(display.height()),
        residentKb() / 1024.0, QStringLiteral("MB"), none(), none(), false});
    if (qEnvironmentVariableIsSet("KX_BENCH_TRACE")) {
        // What the rest left that a hand-back could still give.
        std::fprintf(stderr, "at rest: %ld kB, ", residentKb());
        malloc_trim(0);
        std::fprintf(stderr, "after a hand-back %ld kB\n", residentKb());
    }
    std::_Exit(0);
}

} // namespace bench
