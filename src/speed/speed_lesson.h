#pragma once
// A lesson of the cutting-speed screen (the cutting-speed lesson, code 1,
// and the Vdn lesson, code 3). The screen's page engine steps the pages and
// calls showPage with the screen's `currentPage()` already stepped and
// `previousPage()` the page shown before; the lesson wipes (Verder/Terug or
// VerderVdn/TerugVdn), draws its page and ends with `pageDrawn()`. The redraw
// asks it for the drawings it puts under a page.
namespace speed {

class SpeedScreen;

enum class SpeedFigure { WorkpieceDrawing, RoughFinishSketch, SpeedSettingsPanel };

class SpeedLesson {
public:
    virtual ~SpeedLesson() = default;
    virtual void showPage(SpeedScreen& screen) = 0;
    virtual void drawFigure(SpeedFigure, SpeedScreen&) { }
    // A tick of the screen's Timer1.
    virtual void tick(SpeedScreen&) { }
};

// The lesson of code 1 or 3; null while none is registered. Registration
// is for the run (the lessons register themselves at start; tests swap).
SpeedLesson* speedLesson(int lesson);
void registerSpeedLesson(int lesson, SpeedLesson* l);

} // namespace speed
