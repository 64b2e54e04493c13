#pragma once
// The one list of the chapters this version ships: each is registered with
// the lesson screen under its chapter procedure, and its redraw plan and
// page help under its chapter key; its printed texts are listed for the
// width test.
#include "ui/printed_text.h"

#include <vector>

namespace lessons {

// The classes and the pages of every chapter.
void registerChapters();
// Only the redraw plans and page help (registerChapters does this too), for
// a screen whose chapters are stand-ins.
void registerChapterPages();
// Every line the chapters print, each with the box it is printed in.
std::vector<ui::PrintedText> chapterPrintedTexts();

} // namespace lessons
