#include "lessons/tools/reaming.h"

#include "lessons/tools/reaming_pages.h"

#include "viewer/lesson_screen.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

namespace lessons {

namespace {

using namespace reaming;

constexpr QStringView kMachineReamer = u"ruimklma.bmp";
constexpr QStringView kHandReamer = u"ruimklha.bmp";
constexpr QStringView kUndersizeTable = u"taberuim.bmp";
constexpr QStringView kReamer = u"ruimer.bmp";
constexpr QStringView kAdjustableReamer = u"ruiverst.bmp";
constexpr QStringView kAdjustableParts = u"ruiverwe.bmp";

// Beside the pictures: text an earlier page printed there goes.
void whiteEraseBox(ui::Canvas& c)
{
    c.line(4700, 2500, 8000, 5000, colour(Palette::white), ui::BoxKind::BoxFilled);
    toTextBandTop(c);
}

void reamerLabels(ui::Canvas& c)
{
    c.setCurrentX(5500);
    c.setCurrentY(2500);
    c.print(kMachineReamerLabel.toString());
    c.setCurrentX(5500);
    c.setCurrentY(4400);
    c.print(kHandReamerLabel.toString());
    toTextBandTop(c);
}

// The machine and the hand reamer one above the other, with their names.
void bothReamers(viewer::PageContext& ctx)
{
    ctx.showPicture(2, kMachineReamer, 7200, 3100);
    ctx.showPicture(3, kHandReamer, 7200, 4100);
    reamerLabels(ctx.canvas());
}

void hide(viewer::PageContext& ctx, int box) { ctx.screen().picture(box)->setVisible(false); }
// The paint the page's picture changes ask for does not draw the page again.
void suppressRepaint(viewer::PageContext& ctx) { ui::NoRepaintScope quiet(ctx.screen()); }

} // namespace

void LessonReaming::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page >= 0 && page <= kLastContentPage) {
        arrive(ctx);
        printPage(ctx.canvas(), pageText(page));
        if (page == 7) {
            // Under the two surface profiles, on every call.
            ui::Canvas& c = ctx.canvas();
            c.setCurrentX(6000);
            c.setCurrentY(4500);
            c.print(kRoughnessLabels.toString());
        }
    } else if (page == kSummaryPage) {
        printPage(ctx.canvas(), summaryLines());
    }
}

// The picture work of a page: only on arrival, before the text.
void LessonReaming::arrive(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const bool changed = !ctx.repaint();
    const bool forward = ctx.forward();
    const bool back = ctx.previous() > ctx.page();
    switch (ctx.page()) {
    case 1:
        if (ctx.cameFrom(2)) {
            hide(ctx, 2);
            hide(ctx, 3);
            suppressRepaint(ctx);
            whiteEraseBox(c);
        }
        break;
    case 2:
        if (ctx.cameFrom(1))
            bothReamers(ctx);
        break;
    case 4:
        if (ctx.cameFrom(5))
            bothReamers(ctx);
        break;
    case 5:
        if (ctx.cameFrom(4))
            whiteEraseBox(c);
        if (changed) {
            hide(ctx, 3);
            ctx.showPicture(2, u"ruimpunt.bmp", 7200, 3600);
        }
        break;
    case 6:
        if (changed) {
            ctx.showPicture(2, u"boorruim.bmp", 7200, 3600);
            if (ctx.cameFrom(7))
                whiteEraseBox(c);
        }
        break;
    case 7:
        if (changed)
            ctx.showPicture(2, u"ruwhboru.bmp", 7200, 3600);
        break;
    case 8:
        if (ctx.cameFrom(7)) {
            suppressRepaint(ctx);
            hide(ctx, 2);
            whiteEraseBox(c);
        }
        break;
    case 9:
        if (ctx.cameFrom(10)) {
            suppressRepaint(ctx);
            hide(ctx, 2);
        }
        break;
    case 10:
        if (ctx.cameFrom(9))
            ctx.showPicture(2, kUndersizeTable, 7200, 3600);
        break;
    case 13:
        if (ctx.cameFrom(14))
            ctx.showPicture(2, kUndersizeTable, 7200, 3600);
        break;
    case 14:
        if (changed) {
            suppressRepaint(ctx);
            hide(ctx, 2);
        }
        break;
    case 15:
        if (changed)
            ctx.showPicture(2, u"ruirecht.bmp", 7200, 3600);
        break;
    case 16:
        if (changed)
            ctx.showPicture(2, u"gatspgle.bmp", 7200, 3600);
        if (back) {
            ctx.showPicture(1, kReamer, 4800, 1100);
            toTextBandTop(c);
            ReamerInfoBox(ctx);
        }
        break;
    case 17:
        if (forward) {
            hide(ctx, 2);
            ctx.showPicture(1, kAdjustableReamer, 4800, 1100);
            ReamerInfoBox(ctx);
        }
        if (back) {
            suppressRepaint(ctx);
            hide(ctx, 2);
        }
        break;
    case 18:
        if (forward)
            ctx.showPicture(2, kAdjustableParts, 7200, 3600);
        break;
    case 19:
        if (back) {
            hide(ctx, 1);
            hide(ctx, 2);
            placePicture(ctx, 1, kAdjustableReamer, 4800, 1100);
            placePicture(ctx, 2, kAdjustableParts, 7200, 3600);
            suppressRepaint(ctx);
            ctx.screen().secondPicture->setVisible(true);
            ctx.screen().firstPicture->setVisible(true);
            ReamerInfoBox(ctx);
        }
        break;
    case 20:
        if (forward) {
            hide(ctx, 2);
            hide(ctx, 1);
            placePicture(ctx, 1, u"ruimconi.bmp", 4800, 1100);
            placePicture(ctx, 2, u"cranqspi.bmp", 7200, 3600);
            suppressRepaint(ctx);
            ctx.screen().firstPicture->setVisible(true);
            ctx.screen().secondPicture->setVisible(true);
            ReamerInfoBox(ctx);
        }
        break;
    default:
        break;
    }
}

void LessonReaming::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::ReamerInfoBox)
        ReamerInfoBox(ctx);
}

void LessonReaming::ReamerInfoBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    c.line(230, 2430, 4270, 4840, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    c.setCurrentY(2800);
    for (QStringView line : infoLines(page)) {
        c.setCurrentX(600);
        c.print(line.toString());
    }
    // An arrow up to the reamer in the top picture.
    c.setDrawWidth(2);
    c.line(400, 3900, 400, 2900, colour(Palette::blue));
    c.lineTo(340, 3150, colour(Palette::blue));
    c.line(400, 2900, 460, 3150, colour(Palette::blue));
    c.setDrawWidth(1);
    if (page >= 2 && page <= 4)
        reamerLabels(c);
    c.setDrawWidth(1);
    toTextBandTop(c);
}

} // namespace lessons
