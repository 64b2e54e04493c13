#include "tables/preferred_fits_page.h"

#include "tables/fit_pages_texts.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace tables {

namespace {

using ui::colour;
using ui::Palette;

constexpr double kFitPitch = 1290; // five 10-point lines and a gap of 90
constexpr double kFitGap = 90;

} // namespace

void DrawPreferredFits(ui::Canvas& c, int chosenTable)
{
    const auto& classes = texts::precisionClasses();
    const auto& precision = classes[chosenTable >= 0 && chosenTable < int(classes.size()) ? chosenTable : 0];

    c.cls();
    c.setFontTransparent(false);
    c.setDrawWidth(1);
    ui::Draw3DRaised(c, 150, 100, 9000, 500);
    ui::Draw3DSunken(c, 6700, 3600, 9400, 6200);
    ui::Draw3DSunken(c, 6700, 6500, 9400, 7100);
    ui::Draw3DRaised(c, 150, 570, kFitFrameRight + 30, 7050);
    for (int k = 0; k < 5; ++k)
        ui::Draw3DSunken(c, 180, 600 + kFitPitch * k, kFitFrameRight, 1860 + kFitPitch * k);

    c.setCurrentX(500);
    c.setCurrentY(120);
    c.setFontSize(14);
    c.setForeColor(colour(Palette::magenta));
    c.printOn(precision.name.toString());
    c.tab(28);
    c.printOn(QString());
    c.setForeColor(colour(Palette::blue));
    c.print(texts::kPreferredTitle.toString());

    c.setFontSize(10);
    c.setCurrentY(630);
    c.setForeColor(colour(Palette::blue));
    for (std::size_t k = 0; k < precision.fits.size(); ++k) {
        const texts::PreferredFit& fit = precision.fits[k];
        c.setCurrentX(400);
        c.printOn(fit.designation.toString());
        c.setCurrentX(kFitTextX);
        c.print(fit.name.toString());
        c.setForeColor(colour(Palette::black));
        for (QStringView line : fit.lines) {
            c.setCurrentX(kFitTextX);
            c.print(line.toString());
        }
        if (k + 1 < precision.fits.size()) {
            c.setForeColor(colour(Palette::blue));
            c.setCurrentY(c.currentY() + kFitGap);
        }
    }
}

} // namespace tables
