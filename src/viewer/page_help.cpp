// The "Help" button of the lesson screen: one message box that explains the
// page on the screen. The rows are data (page_help_texts); this file shows
// them and carries out the two things a press does besides a message: the
// hand tap on the tapping chapter's machine-tap page, and the look-up mark
// on the ISO table.
//
// Help leaves the page as it is: it draws no page, changes no page number
// and no shared field, and the closing box raises no paint, so no page is
// drawn again behind it.
#include "viewer/lesson_screen.h"

#include "viewer/lesson_frames.h"

#include "platform/services.h"
#include "state/session.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"

namespace viewer {

namespace {

static_assert(kHelpRowStyle == (platform::MsgBox::OkOnly | platform::MsgBox::Information));
static_assert(kHelpFallbackStyle == platform::MsgBox::OkOnly);

// The fit-concepts chapter's lesson result tells the ISO chapter whether
// the pupil has met the ± tolerance already.
HelpState helpState(const LessonScreen& screen)
{
    return {*screen.toolPanelMaterial(state::Subject::Milling, 2), screen.itemSelector,
        state::session().shownRecord().lessonResult[state::QuizTopic::FitConcepts]};
}

} // namespace

void LessonScreen::onHelpClicked()
{
    // A press during a step, a wipe or the look-up mark itself is dropped,
    // as every other input of the screen is.
    if (busy())
        return;
    ShowPageHelp();
}

void LessonScreen::ShowPageHelp()
{
    using S = state::Subject;
    switch (state::session().subject) {
    case S::Turning:
        TurningToolsHelp();
        break;
    case S::Milling:
        MillingHelp();
        break;
    case S::DrillingReaming:
        DrillingReamingHelp();
        break;
    case S::Threads:
        ThreadLessonsHelp();
        break;
    case S::Fits:
        FitLessonsHelp();
        break;
    case S::None:
        // No chapter open: the "not ready" notice under the program's title.
        showHelpMessage();
        break;
    }
}

void LessonScreen::TurningToolsHelp() { showHelpMessage(); }

void LessonScreen::MillingHelp() { showHelpMessage(); }

void LessonScreen::DrillingReamingHelp() { showHelpMessage(); }

void LessonScreen::ThreadLessonsHelp()
{
    const std::optional<PageHelp> help = showHelpMessage();
    if (help && help->effect == HelpEffect::ShowHandTap)
        showHandTap();
}

void LessonScreen::FitLessonsHelp()
{
    const std::optional<PageHelp> help = showHelpMessage();
    if (help && help->effect == HelpEffect::ToggleLookupMark)
        toggleLookupMark();
}

std::optional<PageHelp> LessonScreen::showHelpMessage()
{
    std::optional<PageHelp> help
        = pageHelp(state::session().subject, state::session().chapter, currentPage(), helpState(*this));
    if (help && help->showsMessage)
        platform::dialogs().msgBox(help->text, help->style, help->hasTitle ? help->title : QString());
    return help;
}

void LessonScreen::showHandTap()
{
    ui::PictureBox* p = secondPicture;
    p->setVisible(false);
    p->setTop(kHandTapTop);
    p->setPicture(loadPicture(kHandTapPicture));
    p->setLeft(kHandTapCentreX - p->width() / 2);
    // The paint that showing the box raises must not draw the page again.
    ui::skipNextRepaint(*this);
    p->setVisible(true);
}

void LessonScreen::toggleLookupMark()
{
    ui::BusyScope busy(*this);
    drawMarks(canvas(), lookupMarkBoxes(currentPage(), itemSelector));
    drawnTableMark = drawnTableMark == 0 ? 1 : 0;
}

void LessonScreen::removeLookupMark(int page)
{
    if (drawnTableMark != 1)
        return;
    drawMarks(canvas(), lookupMarkBoxes(page, itemSelector));
    drawnTableMark = 0;
}

} // namespace viewer
