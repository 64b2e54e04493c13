// The program registers every chapter's row of the chapter table, redraw
// plan and page help before it builds a screen. The screen tests find them
// registered too, also where a test plays a chapter class of its own under
// a chapter's procedure.
#include "lessons/register.h"
#include "speed/speed_lessons.h"
#include "viewer/chapter_table.h"

#include <gtest/gtest.h>

namespace {

class ChapterPagesEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        lessons::registerChapterPages();
        viewer::addSpeedChapterRow(speed::cuttingSpeedLessonRow());
        viewer::addSpeedChapterRow(speed::vdnLessonRow());
    }
};

[[maybe_unused]] testing::Environment* const kChapterPages =
    testing::AddGlobalTestEnvironment(new ChapterPagesEnvironment);

} // namespace
