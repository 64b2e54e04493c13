#include "app/program.h"

#include "app/app_state.h"
#include "platform/services.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

namespace app {

std::unique_ptr<ui::Screen> Program::makeScreen(int number)
{
    if (number == 9)
        return std::make_unique<Form9>();
    auto screen = std::make_unique<ui::Screen>(QStringLiteral("Form%1").arg(number));
    if (number == 7)
        screen->setBackColor(ui::qb(7)); // the login screen, still empty
    return screen;
}

Program::Program()
    : stage_(&Program::makeScreen)
    , form9_(static_cast<Form9*>(stage_.backdrop()))
{
    stage_.onCloseRequest = [this] { askStop(); };
}

void Program::start(const QString& commandLine)
{
    ui::HandlerScope::run(form9_, [&] { form9_->Form_Load(commandLine); });
}

void Program::askStop()
{
    const int answer = platform::dialogs().msgBox(QStringLiteral("Wil je stoppen met dit programma ?"), 308,
                                                  QStringLiteral("STOPPEN"));
    if (answer == 6)
        end();
}

void Program::end()
{
    if (!form9_->keepDisplay()) {
        auto& state = KORVANEX1();
        form9_->VeranderResolutie(static_cast<int>(state.savedWidth), static_cast<int>(state.savedHeight));
    }
    stage_.endProgram();
}

} // namespace app
