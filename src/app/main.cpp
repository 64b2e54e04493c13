#include "app/program.h"
#include "platform/freed_memory.h"
#include "platform/picture_store.h"
#include "platform/program_folder.h"
#include "platform/system_services.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/translations.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // The allocator's policy for the whole process, before anything large is
    // allocated: freed images stay in its heap for the next screen, where the
    // program can hand them back itself when at rest.
    platform::keepFreedMemoryForReuse();
    // Before the application object: the font library reads its
    // configuration at the first font.
    ui::Fonts::useProgramConfiguration(platform::ProgramFolder::path());
    QApplication app(argc, argv);
    ui::installDutchTranslations();

    platform::SystemClock clock;
    platform::SystemRandom random;
    platform::ScreenDisplay display;
    platform::SystemClipboard clipboard;
    platform::SystemSound sound;
    platform::FolderPictures pictures;
    platform::SystemPrinter printer;
    ui::Dialogs dialogs;
    platform::install({&dialogs, &clock, &random, &display, &clipboard, &sound, &pictures, &printer});

    int result = 0;
    {
        app::Program program;
        dialogs.setStage(&program.stage());
        if (program.start(QCoreApplication::arguments().mid(1).join(QLatin1Char(' '))))
            result = QApplication::exec();
        else
            result = 1;
    }
    platform::install({});
    return result;
}
