#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A qCritical from the program means a handler failed: fail the test.
void failOnCritical(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        ADD_FAILURE() << "qCritical: " << msg.toStdString();
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qInstallMessageHandler(failOnCritical);
    return RUN_ALL_TESTS();
}
