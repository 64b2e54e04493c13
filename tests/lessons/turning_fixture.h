/*
 * Builds the program's screens on a fresh stage, with pictures read from the pictures folder and
 * the chapters registered anew, and logs every drawing on the lesson canvas into `drawn`. Tests
 * open a chapter through the sub-menu with `openChapter`, step with `forwardTo` and `backTo`, and
 * read the log through `records`. `beeps()` counts only from the moment the chapter was opened.
 * `TearDown` settles pending events before it detaches the log, and it empties the chapter
 * registry so the next test registers its chapters again.
 */
#pragma once
// The program's own screens on a stage, with the program's pictures and the
// shipped chapters, a pupil logged in and the turning-tools chapter (or the
// milling panels) opened from the sub-menu as the pupil opens it.
#include "menus/menu_screens_fixture.h"

#include "app/screen_id.h"
#include "lessons/register.h"
#include "lessons/tools/tool_panels.h"
#include "lessons/tools/turning_tools.h"
#include "machining/machining_screen.h"
#include "platform/picture_store.h"
#include "quiz/quiz_screen.h"
#include "viewer/chapter_registry.h"
#include "viewer/lesson_screen.h"

#include "ui/fonts.h"

namespace lessons_test {

class TurningChapterTest : public menus_test::MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        // The picture service is set before `makeProgram` makes the screens, so everything built
        // there loads from `folder`.
        platform::services().pictures = &folder;
        makeProgram();
        lesson->canvas().setDrawLog(&drawn);
    }
    // The program's chapters and screens, made anew.
    void makeProgram()
    {
        // Clearing first leaves the registry with only the chapters `registerChapters` adds, even
        // when `makeProgram` runs again in the same test.
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
        stage = std::make_unique<ui::Stage>(&app::makeScreen);
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
        machining = static_cast<machining::MachiningScreen*>(stage->screen(ui::ScreenId::Machining));
        quiz = static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz));
        // The demonstrations' animations run without pauses.
        machining->setPace(-1);
    }
    void TearDown() override
    {
        // Pending events are settled while the draw log still points at `drawn`. The log is then
        // detached, so the canvas never keeps a pointer into the fixture's vector after the test
        // ends.
        testing_support::settle();
        lesson->canvas().setDrawLog(nullptr);
        MenuScreensTest::TearDown();
        viewer::ChapterRegistry::instance().clear();
    }

    // The sub-menu of `subject` and its first lesson button.
    void openChapter(int subject = 1)
    {
        openSubMenu(subject);
        click(subMenu->button(1));
        ASSERT_EQ(stage->front(), lesson);
        // The baseline is taken after the sub-menu has opened the chapter, so `beeps()` leaves out
        // the beep that opening can make (see the sub-menu beep test).
        beepsAtStart = sound.beeps;
        drawn.clear();
    }
    void forwardTo(int page)
    {
        while (lesson->currentPage() < page)
            click(lesson->nextButton);
    }
    void backTo(int page)
    {
        while (lesson->currentPage() > page)
            click(lesson->backButton);
    }
    int beeps() const { return sound.beeps - beepsAtStart; }
    // Expected images are loaded straight from the same folder, so a test can compare them with
    // what a picture box shows.
    QImage picture(QStringView name) { return folder.load(name.toString()); }

    std::vector<ui::DrawRecord> records(ui::DrawRecord::Kind kind) const
    {
        std::vector<ui::DrawRecord> out;
        for (const auto& r : drawn)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    viewer::LessonScreen* lesson = nullptr;
    // The 26 kept lines of the chapter registered as "LessonTurningTools"; the page-one tests read
    // index 1 and index 9 of this array.
    const std::array<QString, 26>& pageLines() const
    {
        return static_cast<lessons::TurningTools*>(viewer::ChapterRegistry::instance().find(u"LessonTurningTools"))
            ->pageLines();
    }
    machining::MachiningScreen* machining = nullptr;
    quiz::QuizScreen* quiz = nullptr;
    std::vector<ui::DrawRecord> drawn;
    int beepsAtStart = 0;
};

} // namespace lessons_test
