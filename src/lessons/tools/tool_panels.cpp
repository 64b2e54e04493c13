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

int otherState(int state) { return state == 1 ? 2 : 1; }

// The face a panel switches to from its state, or null when the state is
// neither 1 nor 2 (the panel then keeps what it shows).
const PanelFace* nextFace(int subject, int panel, const int* state)
{
    if (!state || (*state != 1 && *state != 2))
        return nullptr;
    return panelFace(subject, panel, otherState(*state));
}

void setPicture(viewer::LessonScreen& form2, int panel, QStringView file)
{
    form2.picture(panel)->setPicture(viewer::loadPicture(file));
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

void togglePanel(viewer::LessonScreen& form2, int panel)
{
    if (form2.busy())
        return;
    const int subject = state::session().subject;
    ui::PictureBox* p = form2.picture(panel);
    ui::CommandButton* toggle = form2.command(2 * panel);
    int* state = form2.toolPanelMaterial(subject, panel);
    const PanelFace* face = nextFace(subject, panel, state);
    // Every change below would ask for a paint; the page is not drawn again.
    ui::NoRepaintScope quiet(form2);
    if (panel != 3) {
        p->setVisible(false);
        if (face) {
            setPicture(form2, panel, face->picture);
            toggle->setCaption(face->toggleCaption.toString());
            form2.text(panel)->setText(face->material.toString());
            *state = otherState(*state);
        }
    } else if (subject == 1 || subject == 2) {
        p->setVisible(false);
        if (face) {
            setPicture(form2, panel, face->picture);
            toggle->setCaption(face->toggleCaption.toString());
            if (subject == 2)
                form2.text(6)->setText(face->name.toString());
            form2.text(3)->setText(face->material.toString());
            *state = otherState(*state);
        }
    }
    centre(p, panelCentreX(panel));
    p->setVisible(true);
}

void ToggleTurningToolPanel(viewer::LessonScreen& form2, int panel)
{
    if (panel < 1 || panel > 3)
        return;
    ui::NoRepaintScope quiet(form2);
    ui::PictureBox* p = form2.picture(panel);
    int* state = form2.toolPanelMaterial(1, panel);
    p->setVisible(false);
    if (const PanelFace* face = nextFace(1, panel, state)) {
        setPicture(form2, panel, face->picture);
        form2.command(2 * panel)->setCaption(face->toggleCaption.toString());
        form2.text(panel)->setText(face->material.toString());
        *state = otherState(*state);
    }
    p->setLeft(panelCentreX(panel) - p->width() / 2);
    p->setTop(kPanelBottom - p->height());
    p->setVisible(true);
}

void bewerk(viewer::LessonScreen& form2, int panel)
{
    if (form2.busy())
        return;
    const int subject = state::session().subject;
    if (subject != 1 && subject != 2)
        return;
    // Each panel shows its first face (1) or its second (2).
    const int state = *form2.toolPanelMaterial(subject, panel);
    const int demo = 2 * (panel - 1) + state;
    if (subject == 1)
        StartTurningDemo(form2, demo);
    else
        StartMillingDemo(form2, demo);
}

void StartTurningDemo(viewer::LessonScreen& form2, int demo)
{
    ui::Stage* stage = form2.stage();
    if (!stage)
        return;
    if (auto* form5 = stage->offered<ui::MachiningIntents>())
        form5->prepareTurningDemo(demo);
    stage->screen(ui::ScreenId::Machining)->show();
}

void StartMillingDemo(viewer::LessonScreen& form2, int demo)
{
    ui::Stage* stage = form2.stage();
    if (!stage)
        return;
    if (auto* form5 = stage->offered<ui::MachiningIntents>())
        form5->prepareCutterPage(demo);
    stage->screen(ui::ScreenId::Machining)->show();
}

int blinkingPanel(int subject, int page)
{
    if (subject == 1 && page >= 2 && page <= 4)
        return page - 1;
    if (subject == 2) {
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

void Timer1_Timer(viewer::LessonScreen& form2)
{
    const int panel = blinkingPanel(state::session().subject, form2.currentPage());
    if (panel == 0)
        return;
    ui::TextBox* name = form2.text(panel + 3);
    ui::TextBox* material = form2.text(panel);
    if (name->foreColor() == colour(kNameInk)) {
        name->setForeColor(colour(kHiddenInk));
        material->setForeColor(colour(kHiddenInk));
    } else {
        name->setForeColor(colour(kNameInk));
        material->setForeColor(colour(kMaterialInk));
    }
}

void attachToolPanels(viewer::LessonScreen& form2)
{
    for (int n = 1; n <= 6; ++n)
        form2.text(n)->setLocked(true);
    for (int panel = 1; panel <= 3; ++panel) {
        form2.command(2 * panel - 1)->onClick = [&form2, panel] { bewerk(form2, panel); };
        form2.command(2 * panel)->onClick = [&form2, panel] { togglePanel(form2, panel); };
    }
    form2.Timer1->onTimer = [&form2] { Timer1_Timer(form2); };
    form2.Text1->onChange = [] { beep(); };
}

} // namespace lessons
