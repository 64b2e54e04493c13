#pragma once
// The real machine behind the seams: a monotonic clock whose waits sleep in a
// nested event loop, a Mersenne-Twister random source, the screen, the system
// clipboard, the beep and the default printer.
#include "platform/services.h"

#include <QElapsedTimer>
#include <QPrinter>

#include <memory>
#include <random>

class QAction;
class QPrintPreviewDialog;

namespace platform {

class SystemClock : public Clock {
public:
    SystemClock();
    double now() override;
    // Runs a nested event loop until the time is up; a wait of 0 or less
    // lets pending events run once.
    void wait(double seconds) override;

private:
    QElapsedTimer timer_;
};

class SystemRandom : public Random {
public:
    SystemRandom(); // seeded once from the time of day
    double uniform() override;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_ {0.0, 1.0};
};

// Never changes the system's mode. A request for a mode smaller than the
// screen turns into a zoom of the stage: the largest factor at which that
// mode still fits. A request for the screen's own size (the restore at the
// end) changes nothing.
class ScreenDisplay : public Display {
public:
    QSize deviceSize() override;
    void requestMode(int width, int height) override;
    double zoom() override { return zoom_; }

    // The zoom at which a mode of `mode` pixels fills `device`, never below 1.
    static double fitZoom(QSize device, QSize mode);

private:
    double zoom_ = 1.0;
};

class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

class SystemSound : public Sound {
public:
    void beep() override;
};

// Makes a print preview fit a screen of `available` pixels: its Print
// button first in its toolbar, so that it shows also where the toolbar is
// cut short, and the preview wide enough for the whole toolbar where the
// screen allows (at least two thirds of the screen, as Qt opens it, and
// never larger than the screen).
void arrangePreview(QPrintPreviewDialog& preview, QSize available);
// The preview's Print action, found by its text; null when Qt's preview has
// none.
QAction* previewPrintAction(QPrintPreviewDialog& preview);

// The default printer at high resolution. A page goes through Qt's print
// preview, whose Print button opens the print dialog, where a printer or a
// PDF file is chosen; without a printer the dialog still offers the file.
class SystemPrinter : public PrintTarget {
public:
    bool available() override;
    QPrinter* printer() override;
    PrintResult printPage(const std::function<void(QPainter&)>& drawPage) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace platform
