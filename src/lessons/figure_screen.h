#pragma once
// The steps the chapters with a black title page share: from the title to
// the white figure pages and back.
#include "viewer/chapter.h"
#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"

namespace lessons {

// Back on the title page: the figures hidden, the screen black.
inline void leaveFiguresForTitle(viewer::PageContext& ctx)
{
    viewer::LessonScreen& s = ctx.screen();
    s.firstPicture->setVisible(false);
    s.secondPicture->setVisible(false);
    s.setBackColor(ui::colour(ui::Palette::black));
}

// On from the title page: the screen white, with the button panel and the
// bars of the figure area.
inline void whiteFigureScreen(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    c.setForeColor(ui::colour(ui::Palette::black));
    ctx.screen().setBackColor(ui::colour(ui::Palette::white));
    c.cls();
    viewer::drawButtonPanel(c);
    viewer::drawBars(c);
}

} // namespace lessons
