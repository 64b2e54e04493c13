#pragma once
// The start-up screen: a black backdrop over the whole display that stays
// behind every other screen, the start-up sequence, and the display mode at
// the start and at the end. The display layer never really changes the mode;
// a request for 640 by 480 enlarges the stage instead.
#include "ui/screen.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace app {

// True when the whole command line, upper-cased, is "RA": the display is
// then left as it is, at the start and at the end.
bool keepsDisplayMode(const QString& commandLine);

// Left and Top, in twips, that centre a 640 by 480 screen on a backdrop of
// the given size in twips: ((W / 15 - 640) * 7.5, (H / 15 - 480) * 7.5),
// each rounded to a 16-bit whole number, a half to the even neighbour.
QPoint centringOffsets(double backdropWidthTwips, double backdropHeightTwips);

class Backdrop : public ui::Screen {
public:
    Backdrop();

    // The display mode at the start: saved and switched, unless the command
    // line keeps it; the stage takes the zoom the display then gives it.
    void takeDisplay(const QString& commandLine);
    // The program's entry after takeDisplay: backdrop, placement of the
    // eight screens in front of it, and the login screen.
    void load();

    // Saves the display size and switches a display wider than 640 pixels
    // to 640 by 480.
    void saveAndSwitchDisplayMode();
    // Asks the display for a mode of that size.
    void requestDisplayMode(int width, int height);

    bool keepDisplay() const { return keepDisplay_; }
    // The display size found at the start (0 by 0 with "RA").
    QSize savedSize() const { return savedSize_; }
    // At the end: the display back to its size at the start, unless "RA".
    void restoreDisplay();

private:
    bool keepDisplay_ = false;
    QSize savedSize_ {0, 0};
};

} // namespace app
