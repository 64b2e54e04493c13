#pragma once
// Where the student file and the settings file live: the folder Data beside
// the program, or the folder the environment variable KORVANEX_DATA names
// (a network folder that several computers share, or a writable folder when
// the program itself is installed read-only).
#include <QString>

namespace records {

QString dataFolderPath();
QString studentFilePath();  // mechdata.dat in the Data folder
QString settingsFilePath(); // korvanex.ini in the Data folder

// Creates the Data folder when it is missing and checks that a file can be
// written in it. When that fails the user is told which folder, and false
// asks the caller to end the program.
bool prepareDataFolder();

// The message of an unusable Data folder, naming the folder.
void showDataFolderUnusable();

} // namespace records
