#pragma once
// The one list of the chapters this version ships: each is registered with
// the lesson screen under its chapter procedure, and its redraw plan and
// page help under its chapter key.
namespace lessons {

// The classes and the pages of every chapter.
void registerChapters();
// Only the redraw plans and page help (registerChapters does this too), for
// a screen whose chapters are stand-ins.
void registerChapterPages();

} // namespace lessons
