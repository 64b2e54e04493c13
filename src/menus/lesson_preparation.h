#pragma once
// What a lesson button of the sub-menu does before it shows its screen:
// the session's chapter, the starting page and the preparation of the
// hidden target screen.
#include "menus/catalogue.h"

#include "ui/screen_id.h"

namespace ui {
class Stage;
}

namespace menus {

// The five preparations of the lesson screen. The turning and milling ones
// set the session's chapter themselves; the drilling one reads it.
void PrepareTurningToolPanels(ui::Stage& stage);
void PrepareMillingCutterPanels(ui::Stage& stage);
void PrepareDrillReamerPictures(ui::Stage& stage);
// One preparation under two names: the thread and the fit text chapters
// start on a black screen with every panel control hidden.
void PrepareThreadTextPages(ui::Stage& stage);
inline void PrepareFitTextPages(ui::Stage& stage) { PrepareThreadTextPages(stage); }

// The cutting-speed screen in table mode: grey, the lesson buttons and
// pictures hidden, both scroll bars as row and column pickers at 0. The
// reamer table also shows its picture.
void PrepareSpeedTables(ui::Stage& stage);
void PrepareReamingDrillTable(ui::Stage& stage);
// The reference tables screen for the session's chapter:
// the table buttons, the picture and the scroll bar of the page, or the fit
// calculator's default fit.
void PrepareTablesForm(ui::Stage& stage);
// The cutting-speed lesson, the Vdn lesson and the Vdn diagram.
void prepareCuttingSpeedChapter(ui::Stage& stage);
void prepareVdnChapter(ui::Stage& stage);
void prepareVdnDiagram(ui::Stage& stage);

// Runs the set-up of a catalogue row on its target screen. The set-ups of
// the demonstration screen belong to that screen and run nothing here.
void prepareTarget(SetUp setUp, ui::Stage& stage);

// The screen a catalogue row opens.
ui::ScreenId targetScreen(Screen screen);

// A lesson button's click: its row for the subject, or null when the
// button has no row for it.
const LessonEntry* lessonEntry(state::Subject subject, int button);
// Buttons 1 to 6 show the hourglass while they prepare; button 9 does not.
constexpr bool showsHourglass(int button) { return button != 9; }

// Everything but the showing: the page of button 1, the session's chapter
// and the preparation. Null when the button has no row for the subject.
const LessonEntry* openLesson(state::Subject subject, int button, ui::Stage& stage);

} // namespace menus
