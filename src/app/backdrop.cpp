#include "app/backdrop.h"

#include "platform/fixed_text.h"
#include "platform/number_text.h"
#include "platform/services.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/stage.h"

namespace app {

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
    : ui::Screen(ui::ScreenId::Backdrop)
{
    setBackColor(ui::colour(ui::Palette::black));
}

void Backdrop::takeDisplay(const QString& commandLine)
{
    keepDisplay_ = keepsDisplayMode(commandLine);
    if (!keepDisplay_)
        saveAndSwitchDisplayMode();
    stage()->takeDisplayZoom();
}

void Backdrop::load()
{
    ui::doEvents();
    show();
    const QPoint offset = centringOffsets(width(), height());
    // Backdrop takes no input: the backdrop ignores its clicks and keys and is
    // never brought in front of the other screens.
    stage()->placeScreens(offset);
    stage()->screen(ui::ScreenId::Login)->show();
}

void Backdrop::saveAndSwitchDisplayMode()
{
    savedSize_ = platform::services().display->deviceSize();
    // Only the width decides: a display exactly 640 wide keeps its mode.
    if (savedSize_.width() > 640)
        requestDisplayMode(640, 480);
}

void Backdrop::restoreDisplay()
{
    if (!keepDisplay_)
        requestDisplayMode(savedSize_.width(), savedSize_.height());
}

void Backdrop::requestDisplayMode(int width, int height) { platform::services().display->requestMode(width, height); }

} // namespace app
