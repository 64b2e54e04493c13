#pragma once
// The start of the program to its first painted screen, and its resident
// memory after a pupil's tour of every screen, each against a bare Qt
// window measured the same way. Each measurement is a process of its own.
#include <QString>

namespace bench {

int startProgram(int argc, char** argv);
int startBare(int argc, char** argv);
int memoryProgram(int argc, char** argv);
int memoryBare(int argc, char** argv);

// Median milliseconds from starting the program, and a bare window, in a
// new process to its first paint.
struct StartTimes {
    double program;
    double bare;
};
StartTimes medianStartTimes(const QString& self, int runs);
// The number a child process prints.
long childNumber(const QString& self, const QString& mode);

} // namespace bench
