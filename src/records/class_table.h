#pragma once
// The class table: the classes of the student file as this computer last
// read them. Only the student file's loads and class changes write it
// (records/student_file.cpp); everyone else reads it.
#include <QString>

#include <array>

namespace records {

struct ClassTable {
    std::array<QString, 26> names {}; // 1..count: slot 1's class field ("#" + name)
    int count = 0;
    int noStudentData = 0; // 1 while the student file holds no class
};

const ClassTable& classTable();

// The table to write: for the student file's loads and class changes, and
// for tests that set up a table without a file.
ClassTable& writableClassTable();

// Back to empty, as at the program's start (tests).
void resetClassTable();

} // namespace records
