#include "app/program.h"
#include "app/app_texts.h"

#include "app/screen_id.h"

#include "lessons/register.h"
#include "lessons/tools/tool_panels.h"
#include "login/login_screen.h"
#include "machining/machining_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "platform/number_text.h"
#include "platform/services.h"
#include "quiz/quiz_screen.h"
#include "records/data_folder.h"
#include "speed/speed_lessons.h"
#include "speed/speed_screen.h"
#include "tables/tables_screen.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "viewer/lesson_screen.h"

namespace app {

std::unique_ptr<ui::Screen> makeScreen(ScreenId id)
{
    switch (id) {
    case ScreenId::Backdrop:
        return std::make_unique<Backdrop>();
    case ScreenId::Login:
        return std::make_unique<login::LoginScreen>();
    case ScreenId::MainMenu:
        return std::make_unique<menus::MainMenuScreen>();
    case ScreenId::SubMenu:
        return std::make_unique<menus::SubMenuScreen>();
    case ScreenId::Quiz:
        return std::make_unique<quiz::QuizScreen>();
    case ScreenId::Lesson: {
        auto lesson = std::make_unique<viewer::LessonScreen>();
        lessons::attachToolPanels(*lesson);
        return lesson;
    }
    case ScreenId::Speed:
        return std::make_unique<speed::SpeedScreen>();
    case ScreenId::Tables:
        return std::make_unique<tables::TablesScreen>();
    case ScreenId::Machining:
        return std::make_unique<machining::MachiningScreen>();
    }
    // Every role has its case above.
    return nullptr;
}

Program::Program()
    : stage_((lessons::registerChapters(), speed::registerSpeedLessons(), &makeScreen))
    , backdrop_(static_cast<Backdrop*>(stage_.backdrop()))
{
    stage_.onCloseRequest = [this] { askStop(); };
    static_cast<login::LoginScreen*>(stage_.screen(ScreenId::Login))->onStopQuestion = [this] { askStop(); };
}

bool Program::start(const QString& commandLine)
{
    // The number at the start of the command line paces the demonstrations,
    // read with the decimal comma as well as the point.
    stage_.intent<ui::MachiningIntents>().setPace(platform::leadingNumberEitherMark(commandLine));
    // Without its faces no screen reads as it was laid out, and without a
    // usable Data folder there is nothing to log in to: the user has been
    // told which folder, why and what to do, and the program ends. The
    // display is taken first, so that those boxes stand enlarged in its
    // middle as every later box does.
    backdrop_->takeDisplay(commandLine);
    bool ready = false;
    ui::HandlerScope::run(backdrop_, [&] {
        if (const std::optional<ui::FontTrouble> trouble = ui::Fonts::trouble())
            platform::dialogs().msgBox(
                texts::fontsUnusableText(*trouble), platform::MsgBox::Critical | platform::MsgBox::SelectableText);
        else
            ready = records::prepareDataFolder();
    });
    if (!ready) {
        backdrop_->restoreDisplay();
        return false;
    }
    ui::HandlerScope::run(backdrop_, [&] { backdrop_->load(); });
    return true;
}

void Program::askStop()
{
    const int answer = platform::dialogs().msgBox(texts::kStopQuestion.toString(),
        platform::MsgBox::YesNo | platform::MsgBox::Exclamation | platform::MsgBox::SecondDefault,
        texts::kStopTitle.toString());
    if (answer == platform::MsgBox::Yes)
        end();
}

void Program::end()
{
    backdrop_->restoreDisplay();
    stage_.endProgram();
}

} // namespace app
