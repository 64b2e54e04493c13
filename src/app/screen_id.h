#pragma once
// The screens of the program: role, historic form name, class and folder.
// ui/screen_id.h holds the numbers; this table is the one place that says
// which class plays each role, and makeScreen follows it.
//
// | role (ScreenId) | objectName | class          | folder        |
// |-----------------|------------|----------------|---------------|
// | MainMenu        | Form1      | MainMenuScreen | src/menus     |
// | Lesson          | Form2      | LessonScreen   | src/viewer    |
// | Speed           | Form3      | SpeedScreen    | src/speed     |
// | SubMenu         | Form4      | SubMenuScreen  | src/menus     |
// | Machining       | Form5      | MachiningScreen| src/machining |
// | Quiz            | Form6      | QuizScreen     | src/quiz      |
// | Login           | Form7      | LoginScreen    | src/login     |
// | Tables          | Form8      | TablesScreen   | src/tables    |
// | Backdrop        | Form9      | Backdrop       | src/app       |
#include "ui/screen.h"
#include "ui/screen_id.h"

#include <memory>

namespace app {

using ui::ScreenId;

// The screen that plays a role in this version.
std::unique_ptr<ui::Screen> makeScreen(ScreenId id);

} // namespace app
