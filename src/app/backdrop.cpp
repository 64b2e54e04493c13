#include "app/backdrop.h"

#include "app/app_texts.h"

#include "platform/fixed_text.h"
#include "platform/number_text.h"
#include "platform/services.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/stage.h"

namespace app {

namespace {
constexpr int kResultSuccess = 0;
constexpr int kResultRestart = 1;
constexpr int kYesNoSystemModal = platform::MsgBox::YesNo | platform::MsgBox::SystemModal;
constexpr int kOkSystemModal = platform::MsgBox::OkOnly | platform::MsgBox::SystemModal;
} // namespace

bool keepsDisplayMode(const QString& commandLine)
{
    return platform::upperSameLength(commandLine) == QLatin1String("RA");
}

QPoint centringOffsets(double backdropWidthTwips, double backdropHeightTwips)
{
    // The display size in pixels, as single-precision numbers.
    const float w = static_cast<float>(backdropWidthTwips) / 15.0f;
    const float h = static_cast<float>(backdropHeightTwips) / 15.0f;
    return QPoint(platform::toInt16Rounded((w - 640.0f) * 7.5f), platform::toInt16Rounded((h - 480.0f) * 7.5f));
}

Backdrop::Backdrop()
    : ui::Screen(QStringLiteral("Form9"))
{
    setBackColor(ui::colour(ui::Palette::black));
}

void Backdrop::Form_Load(const QString& commandLine)
{
    keepDisplay_ = keepsDisplayMode(commandLine);
    if (!keepDisplay_)
        OrigineleResolutie();
    ui::doEvents();
    show();
    const QPoint offset = centringOffsets(width(), height());
    // Backdrop takes no input: the backdrop ignores its clicks and keys and is
    // never brought in front of the other screens.
    stage()->placeScreens(offset);
    stage()->screen(ui::ScreenId::Login)->show();
}

void Backdrop::OrigineleResolutie()
{
    savedSize_ = platform::services().display->deviceSize();
    // Only the width decides: a display exactly 640 wide keeps its mode.
    if (savedSize_.width() > 640)
        VeranderResolutie(640, 480);
}

void Backdrop::restoreDisplay()
{
    if (!keepDisplay_)
        VeranderResolutie(savedSize_.width(), savedSize_.height());
}

void Backdrop::VeranderResolutie(int ResolutieHor, int ResolutieVer)
{
    const int r = platform::services().display->changeMode(ResolutieHor, ResolutieVer);
    if (r == kResultSuccess)
        return;
    if (r == kResultRestart) {
        const QString lineBreak = QStringLiteral("\r\n");
        // A Yes would restart the whole computer for a screen mode: the
        // program never asks the machine for that, and goes on either way.
        platform::dialogs().msgBox(
            texts::kRestartNeeded.toString() + lineBreak + lineBreak + texts::kRestartQuestion.toString(),
            kYesNoSystemModal, texts::kRestartTitle.toString());
        return;
    }
    platform::dialogs().msgBox(
        texts::kModeNotSupported.toString(), kOkSystemModal, texts::kModeNotSupportedTitle.toString());
}

} // namespace app
