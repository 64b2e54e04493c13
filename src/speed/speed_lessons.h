#pragma once
// The two lessons of the cutting-speed screen: the cutting-speed lesson and
// the Vdn lesson, with the drawings they share.
#include "viewer/chapter.h"
#include "viewer/chapter_table.h"

#include <QRectF>

namespace ui {
class Canvas;
}

namespace speed {

// Registers both lessons, their rows of the chapter table and their classes
// (as LessonCuttingSpeed and LessonVdnDiagram).
void registerSpeedLessons();
// Their rows of the chapter table, their pages taken from their own page
// tables.
const viewer::ChapterRow& cuttingSpeedLessonRow();
const viewer::ChapterRow& vdnLessonRow();

// --- the drawings ---
// The workshop drawing of the stepped shaft, its title block naming the
// material each lesson's example turns: S235JR, or Fe 690 in the Vdn lesson.
void WorkpieceDrawing(ui::Canvas& c, state::ChapterId lesson);
void RoughFinishSketch(ui::Canvas& c);
// The four data at the top of the text panel (t: tool material, r: rough
// or finish).
void SpeedSettingsPanel(ui::Canvas& c, int t, int r);

// --- the blinking marks of the table pages ---
enum class Mark { Operation, Material, ToolMaterial, RoughFinish };
QRectF markBox(Mark m, int t, int r);
// The chosen column's left edge: 1965, 2730, 3510 or 4275.
double chosenColumnX(int t, int r);

// --- the Vdn exercises ---
enum class Verdict { Right, Nearly, Wrong };
Verdict judgeVdnExercise1(int h);
Verdict judgeVdnExercise2(int v);
// Which of exercise 3's lines stand wrong: 0 none, 1 the diameter line,
// 2 the speed line, 3 both. Right is what judgeVdnExercise3 calls right.
int vdnExercise3Errors(int h, int v);

// The cutting-speed lesson: one function per page; the choices
// of pages 4 and 6 step it from the screen's other controls.
class LessonCuttingSpeed : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;
    void beforeWipe(viewer::PageContext& ctx) override;
    void afterWipe(viewer::PageContext& ctx) override;
    // The blinking mark of the table pages 7 to 10.
    void tick(viewer::PageContext& ctx) override;
};

// The Vdn lesson: one function per page; the exercises read the
// screen's scroll bars.
class LessonVdnDiagram : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;
    void afterWipe(viewer::PageContext& ctx) override;
};

} // namespace speed
