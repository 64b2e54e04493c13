#pragma once
// The whole program on one display, with a full student file in its Data
// folder and pupil 1 of class 1 logged in, driven to the pages the
// benchmark measures as a pupil or the teacher gets there: the main menu's
// row, the sub-menu's lesson button, the page buttons.
#include "bench_support.h"

#include "app/program.h"
#include "state/keys.h"
#include "ui/screen_id.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Screen;
}

namespace bench {

class Session {
public:
    // With `realTime` the program's waits and wipes take their real time.
    Session(QSize displaySize, bool realTime);
    ~Session();

    ui::Stage& stage() { return program_->stage(); }
    app::Program& program() { return *program_; }
    Machine& machine() { return machine_; }
    template <class T> T* screen(ui::ScreenId id) { return static_cast<T*>(stage().screen(id)); }

    // The backdrop at the zoom of the 640 by 480 switch, and the main menu
    // in front, the pupil logged in.
    void openMainMenu();
    // The main menu's row of `subject`, then the sub-menu's button.
    ui::Screen* openLesson(state::Subject subject, int button);
    // The login screen past its start picture, the teacher menu open.
    ui::Screen* openTeacherMenu();
    // The zoom of a display of `displaySize`, as the program sets it.
    double fullZoom();

private:
    Machine machine_;
    std::unique_ptr<app::Program> program_;
};

// A page of a screen the benchmark measures: how to get there, how to go on
// to the next candidate page (the heaviest one counts), and how the user
// leaves it for the main menu.
struct Scene {
    QString name;
    std::function<ui::Screen*(Session&)> open;
    std::function<bool(Session&)> next; // null: one page only
    std::function<void(Session&)> leave;
    std::function<QString(Session&)> pageName; // null: no page number
};
// The heaviest page of every screen.
std::vector<Scene> scenes();

} // namespace bench
