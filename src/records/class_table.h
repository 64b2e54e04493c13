#pragma once
// The class table: the classes of the student file as this computer last
// read them. Only the student file's loads and class changes write it
// (records/student_file.cpp); everyone else reads it.
//
// A class is a block of 30 records whose first record carries its head:
// "#" and the class name (records/class_head.h). A block whose head lost its
// "#" or its first character (a power loss leaves zeros there) is still a
// class here, a damaged one, as long as it holds a pupil or a later block
// holds a class: it hides none of its own pupils and none of the classes
// after it, and no new class is ever written over it.
//
// Nothing here shows a message.
#include <QString>

#include <array>
#include <optional>

namespace records {

// The classes of the student file, as this computer last read them
// (classTable()) or as an operation reads them again under its lock
// (readFileClasses, records/student_file.h).
struct ClassTable {
    // 1..count: the head's class field as the file holds it ("#" + name; for
    // a damaged class whatever is left, which does not start with "#").
    std::array<QString, 26> names {};
    std::array<bool, 26> damaged {}; // 1..count: the class field is no head (isClassHead)
    std::array<bool, 26> emptyDamaged {}; // 1..count: a damaged class without pupils
    int count = 0;
    // The program's own state, kept in classTable() only (a table read from
    // the file leaves it 0): 1 while the student file holds no class.
    int noStudentData = 0;
};

// Where a new class goes, for the teacher, a pupil registering a class and
// the merge alike: the first damaged class without pupils (a block whose
// head lost its "#" and whose 30 slots are all free), else the block after
// the last class. Never over a pupil. None when there is no room: damaged
// classes count towards the 25 (kMaxClasses), but a wholly free one takes
// the new class.
std::optional<int> placeForNewClass(const ClassTable& classes);
// Whether a class can still be added, by the same rule: there is a place
// for it. A question only: it tells the user nothing.
bool roomForAnotherClass(const ClassTable& classes);

const ClassTable& classTable();

// The table to write: for the student file's loads and class changes, and
// for tests that set up a table without a file.
ClassTable& writableClassTable();

// Back to empty, as at the program's start (tests).
void resetClassTable();

// Class c as every list shows it: its name without the "#", or for a
// damaged class a name that says so and gives its place ("?klas 2").
QString listedClassName(int c);

} // namespace records
