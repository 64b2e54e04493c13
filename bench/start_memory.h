#pragma once
// The start of the program to its first painted screen, and its resident
// memory after a pupil's tour of every screen, each against a bare Qt
// window and against the honest floor (a bare window that shows one
// screen-sized image and text in the program's fonts), measured the same
// way. Each measurement is a process of its own.
#include <QSize>
#include <QString>

namespace bench {

// The start modes take the display's size as a second argument ("640x480";
// 1920 by 1080 without one).
int startProgram(int argc, char** argv);
int startBare(int argc, char** argv);
int startFloor(int argc, char** argv);
int memoryProgram(int argc, char** argv);
int memoryBare(int argc, char** argv);
int memoryFloor(int argc, char** argv);

// Median milliseconds from starting the program, a bare window and the
// floor, each in a new process, to its first paint on a display of `size`.
struct StartTimes {
    double program;
    double bare;
    double floor;
};
StartTimes medianStartTimes(const QString& self, QSize size, int runs);
// The number a child process prints.
long childNumber(const QString& self, const QString& mode);

} // namespace bench
