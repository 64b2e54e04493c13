#include "platform/system_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace platform {

SystemClock::SystemClock() { timer_.start(); }

double SystemClock::now() { return timer_.nsecsElapsed() / 1e9; }

void SystemClock::wait(double seconds)
{
    const double end = now() + seconds;
    QCoreApplication::processEvents();
    // A timer ends each round of the nested loop, so the thread sleeps in
    // the event dispatcher while events still reach the program.
    for (double left = end - now(); left > 0; left = end - now()) {
        QEventLoop loop;
        QTimer::singleShot(
            std::max(1, static_cast<int>(std::ceil(left * 1000))), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

SystemRandom::SystemRandom()
    : engine_(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()))
{
}

double SystemRandom::uniform() { return dist_(engine_); }

QSize ScreenDisplay::deviceSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
}

double ScreenDisplay::fitZoom(QSize device, QSize mode)
{
    if (mode.width() <= 0 || mode.height() <= 0)
        return 1.0;
    const double z = std::min(double(device.width()) / mode.width(), double(device.height()) / mode.height());
    return std::max(1.0, z);
}

void ScreenDisplay::requestMode(int width, int height)
{
    const QSize device = deviceSize();
    if (QSize(width, height) != device)
        zoom_ = fitZoom(device, QSize(width, height));
}

void SystemClipboard::setText(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

void SystemSound::beep() { QApplication::beep(); }

bool SystemPrinter::available() { return !QPrinterInfo::defaultPrinter().isNull(); }

QPrinter* SystemPrinter::printer()
{
    if (!available())
        return nullptr;
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return printer_.get();
}

QAction* previewPrintAction(QPrintPreviewDialog& preview)
{
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QToolBar* bar : preview.findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == print)
                return a;
    return nullptr;
}

void arrangePreview(QPrintPreviewDialog& preview, QSize available)
{
    QToolBar* bar = preview.findChild<QToolBar*>();
    QAction* print = previewPrintAction(preview);
    if (bar && print && bar->actions().constFirst() != print) {
        QAction* first = bar->actions().constFirst();
        bar->removeAction(print);
        bar->insertAction(first, print);
        bar->insertSeparator(first);
    }
    const QMargins margins = preview.layout() ? preview.layout()->contentsMargins() : QMargins();
    const int wholeBar = bar ? bar->sizeHint().width() + margins.left() + margins.right() : 0;
    const int width = std::max(wholeBar, available.width() * 2 / 3);
    preview.resize(std::min(width, available.width()), available.height() * 2 / 3);
}

PrintResult SystemPrinter::printPage(const std::function<void(QPainter&)>& drawPage)
{
    QPrinter* target = printer();
    std::unique_ptr<QPrinter> fileOnly;
    if (!target) {
        fileOnly = std::make_unique<QPrinter>(QPrinter::HighResolution);
        fileOnly->setOutputFormat(QPrinter::PdfFormat);
        target = fileOnly.get();
    }
    bool failed = false;
    QPrintPreviewDialog preview(target);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
        QPainter painter;
        if (!painter.begin(p)) {
            failed = true;
            return;
        }
        drawPage(painter);
        failed = !painter.end();
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        arrangePreview(preview, screen->availableGeometry().size());
    if (preview.exec() != QDialog::Accepted)
        return failed ? PrintResult::Failed : PrintResult::Cancelled;
    return failed ? PrintResult::Failed : PrintResult::Printed;
}

} // namespace platform
