// The program registers every chapter's redraw plan and page help before it
// builds a screen. The screen tests find them registered too, also where a
// test plays a chapter class of its own under a chapter's procedure.
#include "lessons/register.h"

#include <gtest/gtest.h>

namespace {

class ChapterPagesEnvironment : public testing::Environment {
public:
    void SetUp() override { lessons::registerChapterPages(); }
};

[[maybe_unused]] testing::Environment* const kChapterPages =
    testing::AddGlobalTestEnvironment(new ChapterPagesEnvironment);

} // namespace
