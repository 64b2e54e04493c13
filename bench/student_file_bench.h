#pragma once
// The student file's operations on a full file, each against the floor:
// reading the file's bytes once.
namespace bench {

// Runs in a child process of its own; reports a row per operation.
int studentFileTimes(int argc, char** argv);

} // namespace bench
