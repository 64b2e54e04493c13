#include "lessons/tools/tool_panels.h"

#include "lessons/tools/tool_panels_texts.h"

#include "viewer/lesson_screen.h"

#include "platform/services.h"
#include "state/session.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

namespace lessons {

namespace {

using ui::colour;
using ui::Palette;

constexpr Palette kNameInk = Palette::lightBlue;
constexpr Palette kMaterialInk = Palette::lightRed;
constexpr Palette kHiddenInk = Palette::white; // the boxes' white background

int otherState(int face) { return face == 1 ? 2 : 1; }

// Only the turning and the milling chapter show the panels.
bool showsToolPanels(state::Subject subject)
{
    return subject == state::Subject::Turning || subject == state::Subject::Milling;
}

// The face a panel switches to from its state, or null when the state is
// neither 1 nor 2 (the panel then keeps what it shows).
const PanelFace* nextFace(state::Subject subject, int panel, const int* shown)
{
    if (!shown || (*shown != 1 && *shown != 2))
        return nullptr;
    return panelFace(subject, panel, otherState(*shown));
}

void setPicture(viewer::LessonScreen& lesson, int panel, QStringView file)
{
    lesson.picture(panel)->setPicture(viewer::loadPicture(file));
}

void centre(ui::PictureBox* p, double x) { p->move(x - p->width() / 2, kPanelCentreY - p->height() / 2); }

void beep()
{
    if (platform::Sound* sound = platform::services().sound)
        sound->beep();
}

} // namespace

double panelCentreX(int panel)
{
    // The third column's toggles centre on 8055, five twips right of where
    // the sub-menu first placed the picture.
    switch (panel) {
    case 1:
        return 2050;
    case 2:
        return 5050;
    default:
        return 8055;
    }
}

void togglePanel(viewer::LessonScreen& lesson, int panel)
{
    if (lesson.busy())
        return;
    const state::Subject subject = state::session().subject;
    ui::PictureBox* p = lesson.picture(panel);
    ui::CommandButton* toggle = lesson.toggleButton(panel);
    int* shown = lesson.toolPanelMaterial(subject, panel);
    const PanelFace* face = nextFace(subject, panel, shown);
    // Every change below would ask for a paint; the page is not drawn again.
    ui::skipNextRepaint(lesson);
    if (panel != 3) {
        p->setVisible(false);
        if (face) {
            setPicture(lesson, panel, face->picture);
            toggle->setCaption(face->toggleCaption.toString());
            lesson.materialBox(panel)->setText(face->material.toString());
            *shown = otherState(*shown);
        }
    } else if (showsToolPanels(subject)) {
        p->setVisible(false);
        if (face) {
            setPicture(lesson, panel, face->picture);
            toggle->setCaption(face->toggleCaption.toString());
            if (subject == state::Subject::Milling)
                lesson.rightNameBox->setText(face->name.toString());
            lesson.rightMaterialBox->setText(face->material.toString());
            *shown = otherState(*shown);
        }
    }
    centre(p, panelCentreX(panel));
    p->setVisible(true);
}

void ToggleTurningToolPanel(viewer::LessonScreen& lesson, int panel)
{
    if (panel < 1 || panel > 3)
        return;
    ui::skipNextRepaint(lesson);
    ui::PictureBox* p = lesson.picture(panel);
    int* shown = lesson.toolPanelMaterial(state::Subject::Turning, panel);
    p->setVisible(false);
    if (const PanelFace* face = nextFace(state::Subject::Turning, panel, shown)) {
        setPicture(lesson, panel, face->picture);
        lesson.toggleButton(panel)->setCaption(face->toggleCaption.toString());
        lesson.materialBox(panel)->setText(face->material.toString());
        *shown = otherState(*shown);
    }
    p->setLeft(panelCentreX(panel) - p->width() / 2);
    p->setTop(kPanelBottom - p->height());
    p->setVisible(true);
}

void startDemonstration(viewer::LessonScreen& lesson, int panel)
{
    if (lesson.busy())
        return;
    const state::Subject subject = state::session().subject;
    if (!showsToolPanels(subject))
        return;
    // Each panel shows its first face (1) or its second (2).
    const int face = *lesson.toolPanelMaterial(subject, panel);
    const int demo = 2 * (panel - 1) + face;
    if (subject == state::Subject::Turning)
        StartTurningDemo(lesson, demo);
    else
        StartMillingDemo(lesson, demo);
}

void StartTurningDemo(viewer::LessonScreen& lesson, int demo)
{
    ui::Stage& stage = *lesson.stage();
    stage.intent<ui::MachiningIntents>().prepareTurningDemo(demo);
    stage.screen(ui::ScreenId::Machining)->show();
}

void StartMillingDemo(viewer::LessonScreen& lesson, int demo)
{
    ui::Stage& stage = *lesson.stage();
    stage.intent<ui::MachiningIntents>().prepareCutterPage(demo);
    stage.screen(ui::ScreenId::Machining)->show();
}

int blinkingPanel(state::Subject subject, int page)
{
    if (subject == state::Subject::Turning && page >= 2 && page <= 4)
        return page - 1;
    if (subject == state::Subject::Milling) {
        switch (page) {
        case 1:
        case 3:
            return 1;
        case 4:
        case 6:
            return 2;
        case 7:
        case 8:
            return 3;
        default:
            return 0;
        }
    }
    return 0;
}

void onBlinkTimer(viewer::LessonScreen& lesson)
{
    const int panel = blinkingPanel(state::session().subject, lesson.currentPage());
    if (panel == 0)
        return;
    ui::TextBox* name = lesson.nameBox(panel);
    ui::TextBox* material = lesson.materialBox(panel);
    if (name->foreColor() == colour(kNameInk)) {
        name->setForeColor(colour(kHiddenInk));
        material->setForeColor(colour(kHiddenInk));
    } else {
        name->setForeColor(colour(kNameInk));
        material->setForeColor(colour(kMaterialInk));
    }
}

void attachToolPanels(viewer::LessonScreen& lesson)
{
    for (int n = 1; n <= 6; ++n)
        lesson.panelBox(n)->setLocked(true);
    for (int panel = 1; panel <= 3; ++panel) {
        lesson.demoButton(panel)->onClick = [&lesson, panel] { startDemonstration(lesson, panel); };
        lesson.toggleButton(panel)->onClick = [&lesson, panel] { togglePanel(lesson, panel); };
    }
    lesson.blinkTimer->onTimer = [&lesson] { onBlinkTimer(lesson); };
    lesson.leftMaterialBox->onChange = [] { beep(); };
}

} // namespace lessons
