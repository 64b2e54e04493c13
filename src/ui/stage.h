#pragma once
// The stage: the nine screens of the program on one window.
//
// Backdrop is the only top-level window: frameless, full screen and black. It
// draws nothing, takes no input and stays behind everything. Form1 to Form8
// are 640 by 480 screens inside it, placed by their Left and Top in twips.
// The whole stage is enlarged by one zoom factor; Backdrop's own Width and
// Height are the display's size in the zoomed twips, so centring offsets
// computed from them centre the enlarged screens.
//
// The stage keeps the stacking order itself: the front screen is the one
// shown last that is still visible. Showing a screen and hiding the front
// one raise Activate and Paint through the Dispatcher.
#include "ui/screen_id.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSizeF>

class QTimer;

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Screen;

class Stage : public QObject {
public:
    // Makes the screen of a role; a null factory, or a null result, gives a
    // plain screen named "Form<n>".
    using Factory = std::function<std::unique_ptr<Screen>(ScreenId id)>;

    explicit Stage(const Factory& make = {});
    ~Stage() override;

    // The screen of a role, made at the first call.
    Screen* screen(ScreenId id) const;
    // Left and Top (twips) of every screen but the backdrop, also of the
    // screens made later.
    void placeScreens(QPointF topLeftTwips);
    Screen* backdrop() const { return screen(ScreenId::Backdrop); }
    // The screen that offers an intent interface (screen_intents.h). Every
    // role's screen offers its intents, so a stage whose screen does not is
    // a wiring fault of the program.
    template <class Intents> Intents& intent() const
    {
        auto* offering = dynamic_cast<Intents*>(screen(Intents::kScreen));
        Q_ASSERT_X(offering, "Stage::intent", "the screen does not offer the intent");
        return *offering;
    }
    Screen* front() const;
    bool anyBusy() const;

    double zoom() const { return zoom_; }
    void setZoom(double z);
    // Takes the zoom the display gives the stage (the mode asked for,
    // enlarged to fill it), before the backdrop is shown as well as when it
    // is: a box shown before the first screen is enlarged as every later one.
    void takeDisplayZoom();
    // The display the backdrop covers, in device pixels: where every box is
    // centred, also before the backdrop is shown.
    QRect displayArea() const;
    // Where the 640 by 480 screens stand on the display, enlarged by the
    // zoom, in device pixels: the window a box that keeps clear of part of
    // a screen must stay within.
    QRect stageArea() const;
    // Backdrop's Width and Height: the display in pixels / zoom * 15.
    QSizeF backdropTwips() const;

    // The window manager asked the program to close. Handled by
    // onCloseRequest when the login screen is in front and nothing is busy;
    // ignored otherwise.
    std::function<void()> onCloseRequest;
    ScreenId closeScreen = ScreenId::Login;

    // The end of the program: leaves the event loop; screens stay until then.
    void endProgram();
    bool ended() const { return ended_; }

    // The screens' own show and hide come here.
    void showScreen(Screen* s);
    void hideScreen(Screen* s);
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize displaySize() const;
    std::unique_ptr<Screen> build(ScreenId id) const;
    void placeBackdrop();
    // A screen hidden or covered lets go of the images it can make again.
    static void outOfSight(Screen* s);
    // A hidden screen and its picture boxes keep their drawings packed.
    static void stow(Screen* s);
    // The pictures of a screen that went out of sight are let go.
    static void releasePictures();

    // After a screen is hidden, the memory it let go is handed back to the
    // system once the program is at rest, never between two switches.
    void returnFreedMemoryWhenAtRest();
    static constexpr int kAtRest = 1000; // ms after the last screen was hidden
    static constexpr std::size_t kMuchFreed = 1u << 20; // bytes a hand-back would give: less is not worth a trim

    std::unique_ptr<Screen> backdrop_;
    QTimer* atRest_ = nullptr;
    Factory make_;
    mutable std::array<Screen*, kScreenCount> screens_ {}; // by formNumber - 1; made when first asked for
    std::optional<QPointF> placement_;
    std::vector<Screen*> order_; // shown screens, back to front
    double zoom_ = 1.0;
    bool ended_ = false;
};

// The style keeps its drawing of each button and frame at each size and
// state it met, of every screen shown since the start: some 5 MB at
// 1920x1080 after a tour of the lessons. The stage at rest keeps only the
// last used of them, 1 MB, which holds more than the screen in front
// draws a repaint from; the cache grows as before until the next rest.
void keepLatestStyleDrawings();

} // namespace ui
