/*
 * Saves PNG grabs of the screens a Session reaches, one file per page, in a folder given on the
 * command line. screenShots reads the folder and optional display size, then drives a first
 * Session through the main menu, every page of each scene from scenes() and a quiz review. A
 * second, freshly started Session then gives the login screen's classes and names and the teacher
 * menu. The first session is closed at the end of its block before the second is made.
 */
#include "screen_shots.h"

#include "bench_support.h"
#include "program_session.h"

#include "login/login_screen.h"
#include "menus/main_menu_screen.h"
#include "quiz/quiz_screen.h"
#include "ui/hand_over.h"
#include "ui/controls.h"
#include "ui/screen.h"
#include "ui/stage.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>

namespace bench {

namespace {

// Grabs whatever widget is in front; with none it saves nothing. Each run of characters other than
// letters and digits becomes one dash, so "lesson page, pictures and tool panels page 3" is saved
// as "lesson-page-pictures-and-tool-panels-page-3.png". A failed write is only reported, and the
// run goes on.
void save(Session& s, const QDir& folder, const QString& name)
{
    QWidget* front = s.stage().front();
    if (!front)
        return;
    const QString file = folder.filePath(QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                             QStringLiteral("-"))
        + QStringLiteral(".png"));
    if (!front->grab().toImage().save(file))
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(file));
}

} // namespace

int screenShots(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvanex_bench --shots FOLDER [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // A third argument such as "1024x768" is split at 'x'; any other shape keeps 640 by 480.
    QSize display(640, 480);
    if (argc > 3) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split(u'x');
        if (wh.size() == 2)
            display = QSize(wh[0].toInt(), wh[1].toInt());
    }
    QApplication app(argc, argv);
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return 1;
    {
        Session session(display, false);
        session.openMainMenu();
        save(session, folder, QStringLiteral("main menu"));
        for (const Scene& scene : scenes()) {
            scene.open(session);
            // do-while saves the opened page before the first next(), so a one-page scene still
            // gives one file.
            do
                save(session, folder, scene.name + (scene.pageName ? u' ' + scene.pageName(session) : QString()));
            while (scene.next && scene.next(session));
            scene.leave(session);
        }
        // The turning-tools quiz answered a, a, a...: the review of its
        // first wrong answer.
        session.openMainMenu();
        auto* quiz = session.screen<quiz::QuizScreen>(ui::ScreenId::Quiz);
        ui::toQuiz(*session.screen<ui::Screen>(ui::ScreenId::MainMenu), 1);
        settle();
        // At most ten answers; the loop stops once the quiz leaves Asking mode and shows its
        // review.
        for (int i = 0; i < 10 && quiz->quizMode() == quiz::QuizMode::Asking; ++i) {
            click(quiz->firstAnswerOption);
            click(quiz->nextButton);
        }
        save(session, folder, QStringLiteral("quiz review"));
    }
    // A program just started: the login screen's classes, a class's names,
    // then the teacher menu.
    Session session(display, false);
    auto* login = session.screen<login::LoginScreen>(ui::ScreenId::Login);
    save(session, folder, QStringLiteral("login classes"));
    // The first class picked shows its names; the stop button below leaves them before the teacher
    // menu is opened.
    choose(login->pickList, 0);
    save(session, folder, QStringLiteral("login names"));
    click(login->stopButton);
    session.openTeacherMenu();
    save(session, folder, QStringLiteral("teacher menu"));
    return 0;
}

} // namespace bench
