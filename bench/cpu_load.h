#pragma once
// Per cent of one core, from the process's own CPU time over a stretch of
// wall-clock time: idle on the start picture and on a lesson page, during a
// page wipe and during a turning demonstration. Each in a process of its
// own, started with one of the modes below.
#include <QString>
#include <QStringList>

namespace bench {

QStringList cpuModes();
// Runs `mode` (one of cpuModes()); false when the mode is not one of them.
bool runCpuMode(const QString& mode, int argc, char** argv, int* exitCode);

} // namespace bench
