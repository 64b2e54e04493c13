#pragma once
// The figures taken from the program itself, started as a pupil starts it:
// the start to a drawn login screen and the teacher menu's entry with a full
// student file. Each takes the program to start as an argument, and a
// second one to measure beside it in the same run (a reference, an older
// build): the two are started in turns, so that both see the same load of
// the machine. A probe loaded into each (bench/program_probe.cpp) tells when
// a screen is drawn and counts the calls on the Data folder's files; it
// needs nothing of the program but its screens' and controls' names, so
// that a build older than the benchmark is measured the same way.
#include "bench_support.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace bench {

struct Programs {
    QString program; // --program PATH; the build's own korvanex without it
    QString reference; // --reference PATH; none without it
};
// Takes --program and --reference (with their paths) out of `arguments`.
Programs programsFromArguments(QStringList* arguments);

std::vector<Row> programStartRows(const Programs& programs, int runs);
std::vector<Row> teacherMenuRows(const Programs& programs, int runs);

} // namespace bench
