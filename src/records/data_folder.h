#pragma once
// Where the student file and the settings file live: the folder the
// environment variable KORVANEX_DATA names (a network folder that several
// computers share, one folder for every account of a computer, or any folder
// the administrator chooses); else the folder Data beside the program, in a
// build folder or where the administrator made it beside an installed
// program; else the user's own Data folder (ProgramFolder::userDataFolder()).
// prepareDataFolder and showDataFolderUnusable tell the user themselves.
#include <QString>

namespace records {

QString dataFolderPath();
QString studentFilePath(); // mechdata.dat in the Data folder
// mechdata.jnl beside it: the rollback journal of a change of several records
// that has not yet been committed.
QString studentJournalPath();
QString settingsFilePath(); // korvanex.ini in the Data folder

// Creates the Data folder when it is missing and checks that a file can be
// written and locked in it, and that this account may write the student file
// when it is there. Copies on several computers keep out of each other's way
// by record locks only, so a file system that refuses them is as unusable as
// one that cannot be written. When a check fails the user is told which
// folder or file and what the administrator must do, and false asks the
// caller to end the program.
bool prepareDataFolder();

// The message of a Data folder that cannot be written after all, naming the
// folder and, where a new trial of it can tell, why, when the program goes
// on without what it wanted to write there.
void showDataFolderUnusable();

} // namespace records
