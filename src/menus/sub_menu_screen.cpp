/*
 * Builds the sub-menu's nine buttons, wires their clicks and paints the header, mark boxes, footer
 * and, once Help has opened it, the lesson descriptions. showSubject makes a subject current
 * through openSubject, applies the returned button settings, resets Help and shows the screen.
 * Painting and lesson clicks read the subject from the session, so it must be set before the
 * screen is painted. The Help progress in help_ is reset on showSubject, on resetHelp and on the
 * way back to the main menu.
 */
#include "menus/sub_menu_screen.h"

#include "menus/headings.h"
#include "menus/lesson_preparation.h"
#include "menus/marks.h"
#include "menus/menu_drawing.h"
#include "menus/menu_help.h"
#include "menus/navigation.h"
#include "state/session.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/stage.h"

using ui::colour;
using ui::Palette;

namespace menus {

SubMenuScreen::SubMenuScreen()
    : ui::Screen(ui::ScreenId::SubMenu)
{
    setWindowTitle(QStringLiteral("submenuform"));
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);

    // Buttons are numbered 1 to 9, so buttons_[n] matches the catalogue's number n. Slot 0 stays
    // null, so button(0) returns a null pointer.
    for (int n = 1; n <= 9; ++n) {
        const ButtonFrame f = subMenuButtonFrame(n);
        // Every button starts at the lesson column's left edge with top 0. applyLayout then moves
        // each visible one to its place.
        auto* b = addButton(QStringLiteral("Command%1").arg(n), kLessonButtonLeft, 0, f.width, f.height);
        b->setFont(QStringLiteral("Arial"), 8.25, true);
        b->setTabIndex(f.tabIndex);
        buttons_[n] = b;
    }
    // Numbers 7 and 8 are Help and Hoofdmenu. Each of the other seven opens a lesson, and each
    // click lambda captures its own n.
    helpButton = buttons_[7];
    mainMenuButton = buttons_[8];
    for (int n : {1, 2, 3, 4, 5, 6, 9})
        buttons_[n]->onClick = [this, n] { onLessonClicked(n); };

    onPaint = [this] { paint(); };
    helpButton->onClick = [this] { onHelpClicked(); };
    mainMenuButton->onClick = [this] { onMainMenuClicked(); };
}

void SubMenuScreen::resetHelp() { help_.reset(); }

void SubMenuScreen::showSubject(int subjectNumber)
{
    // The stage's intents sit beside the keys and pass the menu row's number.
    applyLayout(openSubject(state::subjectAt(subjectNumber)));
    // Help's walk starts over each time a subject is shown.
    help_.reset();
    show();
}

void SubMenuScreen::applyLayout(const std::vector<ButtonSetting>& settings)
{
    for (const ButtonSetting& s : settings) {
        ui::CommandButton* b = button(s.button);
        // A hidden button is only hidden: its caption, place and enabled state stay as the
        // previous subject left them.
        if (!s.visible) {
            b->setVisible(false);
            continue;
        }
        b->setEnabled(s.enabled);
        b->setVisible(true);
        b->setCaption(s.caption.toString());
        b->move(s.left, s.top);
    }
}

void SubMenuScreen::onLessonClicked(int button)
{
    // The hourglass decision is made once, so the same answer decides whether the pointer is
    // restored afterwards.
    const bool hourglass = showsHourglass(button);
    if (hourglass)
        setMousePointer(PointerHourglass);
    // Nothing is shown without a stage, or when openLesson returns no entry. Otherwise the entry's
    // screen is looked up on the stage and shown.
    if (stage())
        if (const LessonEntry* entry = openLesson(state::session().subject, button, *stage()))
            stage()->screen(targetScreen(entry->screen))->show();
    if (hourglass)
        setMousePointer(PointerNormal);
}

void SubMenuScreen::paint() { DrawSubMenu(); }

void SubMenuScreen::DrawSubMenu()
{
    auto& c = canvas();
    setMousePointer(PointerHourglass);

    c.setDrawWidth(1);
    // The header band is filled in light grey before the header's frame and text are drawn over
    // it.
    c.line(0, 0, 9600, 800, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    drawHeader();

    c.setDrawWidth(2);
    drawFooter();
    c.line(0, 6070, 9600, 6085, colour(Palette::black), ui::BoxKind::BoxFilled);

    // Once Help has shown the panel, every repaint draws the descriptions again. Until then, each
    // repaint re-enables the Help button.
    if (help_.panelShown())
        DrawLessonDescriptions();
    else
        helpButton->setEnabled(true);
    setMousePointer(PointerNormal);
}

void SubMenuScreen::drawHeader()
{
    auto& c = canvas();
    c.setDrawWidth(2);
    // Black top and left edges with white bottom and right edges give the heading the same sunken
    // frame the footer draws.
    c.line(150, 650, 150, 150, colour(Palette::black));
    c.lineTo(9450, 150, colour(Palette::black));
    c.line(165, 650, 9450, 650, colour(Palette::white));
    c.lineTo(9450, 165, colour(Palette::white));

    c.setDrawWidth(1);
    c.line(0, 815, 9600, 830, colour(Palette::black), ui::BoxKind::BoxFilled);

    const state::Subject subject = state::session().subject;
    const auto header = subMenuHeader(subject);
    // A subject without a header gets neither heading nor marks, but the frame and the rule above
    // are still drawn.
    if (!header)
        return;
    c.setFontSize(15);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(500);
    c.setCurrentY(225);
    c.printOn(header->heading);
    c.setFontSize(8);
    // The title line goes 130 below the Y position left after the heading, in the 8-point size.
    c.setCurrentY(c.currentY() + 130);
    c.print(header->titleLine);
    drawMarks(subject);
}

void SubMenuScreen::drawMarks(state::Subject subject)
{
    auto& c = canvas();
    // The marks come from the session's shown record. The boxes are filled first so the marks draw
    // over them, and the same marks then set each chapter button's enabled state.
    const SubMenuMarks marks = subMenuMarks(subject, state::session().shownRecord());
    for (const RowMark& row : marks.rows)
        fillBoxes(c, subMenuMarkBox(row.top));
    drawRowMarks(c, marks.rows);
    for (const ButtonState& chapter : marks.chapters)
        button(chapter.button)->setEnabled(chapter.enabled);
}

void SubMenuScreen::drawFooter()
{
    auto& c = canvas();
    c.line(0, 6100, 9600, 7200, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    // The name frame, sunken.
    c.line(130, 7040, 130, 6330, colour(Palette::black));
    c.lineTo(4240, 6330, colour(Palette::black));
    c.line(160, 7040, 4240, 7040, colour(Palette::white));
    c.lineTo(4240, 6345, colour(Palette::white));

    printFooter(c);

    // The frame around Help and Hoofdmenu, sunken.
    c.line(6730, 7040, 6730, 6300, colour(Palette::black));
    c.lineTo(9540, 6300, colour(Palette::black));
    c.line(6775, 7040, 9540, 7040, colour(Palette::white));
    c.lineTo(9540, 6345, colour(Palette::white));
}

void SubMenuScreen::DrawLessonDescriptions()
{
    auto& c = canvas();
    c.setDrawWidth(1);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(kDescriptionFontSize);
    const auto rows = lessonDescriptions(state::session().subject);
    for (const DescriptionRow& row : rows) {
        // All boxes and frames are drawn in a first pass, so no box covers text printed in the
        // second pass.
        fillBoxes(c, std::span(&row.box, 1));
        ui::Draw3DSunken(c, row.sunkenFrame.x1, row.sunkenFrame.y1, row.sunkenFrame.x2, row.sunkenFrame.y2);
    }
    for (const DescriptionRow& row : rows) {
        c.setCurrentX(row.text.x);
        c.setCurrentY(row.text.y);
        // A row with a second text prints its first part, then moves to kDescriptionSecondX for
        // the second.
        if (row.text.second.isEmpty()) {
            c.print(row.text.text.toString());
            continue;
        }
        c.printOn(row.text.text.toString());
        c.setCurrentX(kDescriptionSecondX);
        c.print(row.text.second.toString());
    }
}

void SubMenuScreen::onHelpClicked()
{
    setMousePointer(PointerHourglass);
    // SubMenuHelp advances help_ one step and reports whether this step draws the panel, disables
    // Help, or both.
    const HelpStep step = SubMenuHelp(help_);
    if (step.drawPanel)
        DrawLessonDescriptions();
    if (step.disableHelp)
        helpButton->setEnabled(false);
    setMousePointer(PointerNormal);
}

void SubMenuScreen::onMainMenuClicked()
{
    setMousePointer(PointerHourglass);
    // Going back resets Help, so the next subject shown starts its Help walk from the beginning.
    hide();
    help_.reset();
    setMousePointer(PointerNormal);
}

} // namespace menus
