#include "speed/speed_lessons.h"

#include "speed/speed_help.h"
#include "speed/speed_lesson_texts.h"
#include "speed/speed_screen.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/hand_over.h"
#include "ui/palette.h"

namespace speed {

namespace T = lessontexts;
using ui::colour;
using ui::Palette;

Verdict judgeVdnExercise1(int h)
{
    if (h >= 1800 && h <= 1815)
        return Verdict::Right;
    if (h >= 1770 && h <= 1830)
        return Verdict::Nearly;
    return Verdict::Wrong;
}

Verdict judgeVdnExercise2(int v) { return v >= 3960 && v <= 3975 ? Verdict::Right : Verdict::Wrong; }

int vdnExercise3Errors(int h, int v)
{
    int errors = 0;
    if (v > 2870 || v < 2840)
        errors += 2;
    if (h > 1430 || h < 1400)
        errors += 1;
    return errors;
}

namespace {

// The text column of the diagram pages; pages 1 to 4 use 5300.
constexpr double kDiagramColumn = 6500;

void say(ui::Canvas& c, QStringView text, Palette ink, double x)
{
    c.setCurrentX(x);
    c.setForeColor(colour(ink));
    if (text.isEmpty())
        c.newLine();
    else
        c.print(text.toString());
}

void gap(ui::Canvas& c, double g) { c.setCurrentY(c.currentY() + g); }

void sayLines(ui::Canvas& c, T::Lines lines, double x)
{
    for (const T::Line& l : lines) {
        gap(c, l.gap);
        say(c, l.text, Palette(l.ink), x);
    }
}

void textFrom(ui::Canvas& c, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
}

void fout(ui::Canvas& c)
{
    c.setFontSize(18);
    say(c, T::kFout, Palette::yellow, kDiagramColumn);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::lightCyan));
}

void givenPanel(ui::Canvas& c, bool second)
{
    c.line(6400, 0, 9600, 1300, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(6500, 100, 9500, 1200, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9500, 1200, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9470, 1170, colour(Palette::darkGrey), ui::BoxKind::BoxFilled);
    textFrom(c, 6600, 250);
    say(c, second ? u"Werkstukdiameter = 20" : u"Werkstukdiameter = 25", Palette::yellow, 6600);
    gap(c, 100);
    say(c, second ? u"Snijsnelheid = 80" : u"Snijsnelheid = 35", Palette::lightGreen, 6600);
}

// Scroll bars to the table's column and row ranges, or to the diagram's
// line positions; the change handlers stay quiet while they are written.
void tableMode(SpeedScreen& s)
{
    ui::ScrollBar::QuietScope quiet {s.HScroll1, s.VScroll1};
    s.HScroll1->setLargeChange(1);
    s.HScroll1->setMax(3);
    s.HScroll1->setSmallChange(1);
    s.HScroll1->setMin(0);
    s.VScroll1->setLargeChange(5);
    s.VScroll1->setMax(13);
    s.VScroll1->setSmallChange(1);
    s.VScroll1->setMin(0);
}

// The black line from the crossing down to the red line of 400; with the
// blue one along that line up to the top: drawn without AutoRedraw, so a
// refresh of the box takes them away.
void readingLines(SpeedScreen& s, bool blue)
{
    ui::Canvas& c = s.Picture3->canvas();
    c.setDrawWidth(2);
    c.setAutoRedraw(false);
    c.line(1830, 3990, 1935, 4095, colour(Palette::black));
    if (blue)
        c.line(5520, 500, 1935, 4095, colour(Palette::blue));
    c.setDrawWidth(1);
    c.setAutoRedraw(true);
}

void refreshLines(SpeedScreen& s)
{
    s.Picture3->refresh();
    s.Picture1->setVisible(false);
    s.Picture1->setVisible(true);
    s.Picture2->setVisible(false);
    s.Picture2->setVisible(true);
}

void handOver(SpeedScreen& s)
{
    s.openAt(5);
    s.releasePaints();
    ui::toQuiz(s, 3);
}

void exercise1(SpeedScreen& s, ui::Canvas& c, int from)
{
    if (from == 9) {
        s.VScroll1->setVisible(false);
        s.Picture1->setVisible(false);
    }
    s.HScroll1->setVisible(false);
    const int v = s.HScroll1->value();
    textFrom(c, kDiagramColumn, 1400);
    switch (judgeVdnExercise1(v)) {
    case Verdict::Right:
        say(c, T::kRightFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx1Right(), kDiagramColumn);
        gap(c, 150);
        break;
    case Verdict::Nearly:
        say(c, T::kNearlyFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx1Nearly(), kDiagramColumn);
        break;
    case Verdict::Wrong: {
        fout(c);
        sayLines(c, T::vdnEx1Wrong(), kDiagramColumn);
        // The line is put right; the bar's handler must not move it too.
        ui::ScrollBar::QuietScope quiet {s.HScroll1};
        s.HScroll1->setValue(1800);
        break;
    }
    }
    sayLines(c, T::vdnEx1Always(), kDiagramColumn);
    s.holdPaints();
    s.Picture2->move(s.HScroll1->value(), 500);
}

void exercise2(SpeedScreen& s, ui::Canvas& c, int from)
{
    if (from == 11)
        refreshLines(s);
    s.VScroll1->setVisible(false);
    const int v = s.VScroll1->value();
    textFrom(c, kDiagramColumn, 1400);
    if (judgeVdnExercise2(v) == Verdict::Right) {
        say(c, T::kRightFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx2Right(), kDiagramColumn);
        gap(c, 150);
    } else {
        fout(c);
        sayLines(c, T::vdnEx2Wrong(), kDiagramColumn);
        s.VScroll1->setValue(3960);
    }
    sayLines(c, T::vdnEx2Always(), kDiagramColumn);
    s.holdPaints();
    s.Picture1->move(500, s.VScroll1->value());
}

void exercise3(SpeedScreen& s, ui::Canvas& c, int from)
{
    if (from == 15)
        refreshLines(s);
    s.holdPaints();
    s.VScroll1->setVisible(false);
    s.HScroll1->setVisible(false);
    const int h = s.HScroll1->value();
    const int v = s.VScroll1->value();
    const int errors = judgeVdnExercise3(h, v) ? 0 : vdnExercise3Errors(h, v);
    textFrom(c, kDiagramColumn, 1400);
    switch (errors) {
    case 0:
        sayLines(c, T::vdnEx3Right(), kDiagramColumn);
        break;
    case 1:
        sayLines(c, T::vdnEx3Diameter(), kDiagramColumn);
        break;
    case 2:
        sayLines(c, T::vdnEx3Speed(), kDiagramColumn);
        break;
    default:
        fout(c);
        sayLines(c, T::vdnEx3Both(), kDiagramColumn);
        break;
    }
    if (errors != 0)
        s.Command1->setEnabled(false);
}

} // namespace

void LessonVdnDiagram::drawFigure(SpeedFigure f, SpeedScreen& s)
{
    if (f == SpeedFigure::WorkpieceDrawing)
        WorkpieceDrawing(s.canvas(), 3);
}

void LessonVdnDiagram::showPage(SpeedScreen& s)
{
    ui::Canvas& c = s.canvas();
    const int page = s.currentPage();
    const int from = s.previousPage();
    const bool back = from > page;
    const bool forward = from < page;

    if (back)
        s.TerugVdn();
    else if (forward) {
        if (page == 1)
            c.line(5115, 0, 9600, 6570, colour(Palette::black), ui::BoxKind::BoxFilled);
        else
            s.VerderVdn();
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::lightCyan));

    switch (page) {
    case 0:
        if (page != from) {
            c.cls();
            s.drawButtonBar();
        }
        textFrom(c, 100, 100);
        c.setFontSize(18);
        say(c, T::kVdnTitle, Palette::white, 100);
        c.setFontSize(12);
        c.setForeColor(colour(Palette::lightCyan));
        gap(c, 300);
        sayLines(c, T::vdnPage0(), 0);
        break;
    case 1:
        if (forward) {
            c.line(0, 0, 5100, 7500, colour(Palette::white), ui::BoxKind::BoxFilled);
            WorkpieceDrawing(c, 3);
            c.setForeColor(colour(Palette::lightCyan));
        }
        textFrom(c, 5300, 300);
        sayLines(c, T::vdnPage1(), 5300);
        break;
    case 2:
        if (back) {
            c.line(0, 0, 5100, 7500, colour(Palette::white), ui::BoxKind::BoxFilled);
            WorkpieceDrawing(c, 3);
            c.setForeColor(colour(Palette::lightCyan));
            s.Command1->setEnabled(true);
            s.VScroll1->setVisible(false);
            s.HScroll1->setVisible(false);
            s.holdPaints();
        }
        textFrom(c, 5300, 300);
        sayLines(c, T::vdnPage2(), 5300);
        break;
    case 3:
        if (s.HScroll1->largeChange() != 1)
            tableMode(s);
        if (forward) {
            s.VScroll1->setVisible(true);
            s.HScroll1->setVisible(true);
            s.TurnMillSpeedTable();
            s.DrawTableBars();
            s.holdPaints();
        } else if (back) {
            s.VScroll1->setVisible(true);
            s.HScroll1->setVisible(true);
            s.holdPaints();
        }
        textFrom(c, 5300, 300);
        c.setFontSize(12);
        sayLines(c, T::vdnPage3Head(), 5300);
        gap(c, 150);
        for (const T::Given& g : T::vdnPage3Given()) {
            c.setCurrentX(5300);
            c.setForeColor(colour(Palette::yellow));
            c.printOn(g.label.toString());
            c.tab(58);
            c.print(g.value.toString());
        }
        sayLines(c, T::vdnPage3Tail(), 5300);
        break;
    case 4:
        if (s.HScroll1->largeChange() != 1)
            tableMode(s);
        if (back) {
            s.Picture3->setVisible(false);
            s.holdPaints();
            s.TurnMillSpeedTable();
            {
                ui::ScrollBar::QuietScope quiet {s.HScroll1, s.VScroll1};
                s.HScroll1->setValue(1);
                s.VScroll1->setValue(1);
            }
            s.DrawTableBars();
        } else if (forward) {
            s.holdPaints();
            s.VScroll1->setVisible(false);
            s.HScroll1->setVisible(false);
        }
        textFrom(c, 5300, 300);
        if (s.VScroll1->value() != 1 || s.HScroll1->value() != 1) {
            sayLines(c, T::vdnPage4Wrong(), 5300);
            s.HScroll1->setValue(1);
            s.VScroll1->setValue(1);
        } else {
            sayLines(c, T::vdnPage4Right(), 5300);
        }
        break;
    case 5:
        if (forward) {
            c.cls();
            s.Picture3->setVisible(true);
            s.holdPaints();
            s.VdnDiagram();
        }
        textFrom(c, kDiagramColumn, 260);
        sayLines(c, T::vdnPage5(), kDiagramColumn);
        c.setForeColor(colour(Palette::lightCyan));
        break;
    case 6:
        if (forward)
            givenPanel(c, false);
        else if (back) {
            s.HScroll1->setVisible(false);
            s.holdPaints();
            s.Picture2->setVisible(false);
        }
        c.line(6400, 1315, 9600, 6570, colour(Palette::black), ui::BoxKind::BoxFilled);
        c.setForeColor(colour(Palette::lightCyan));
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage6Head(), kDiagramColumn);
        say(c, T::kVdnNumbers, Palette::lightBlue, kDiagramColumn);
        sayLines(c, T::vdnPage6Tail(), kDiagramColumn);
        break;
    case 7:
        if (s.HScroll1->largeChange() != 150) {
            ui::ScrollBar::QuietScope quiet {s.HScroll1, s.VScroll1};
            s.HScroll1->setVisible(true);
            s.HScroll1->setLargeChange(150);
            s.HScroll1->setMin(500);
            s.HScroll1->setMax(5900);
            s.HScroll1->setSmallChange(15);
            s.VScroll1->setVisible(false);
            s.VScroll1->setLargeChange(150);
            s.VScroll1->setMin(500);
            s.VScroll1->setMax(5900);
            s.VScroll1->setSmallChange(15);
            s.VScroll1->setValue(900);
        }
        s.holdPaints();
        s.HScroll1->setValue(900);
        s.Picture2->setVisible(true);
        s.HScroll1->setVisible(true);
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage7(), kDiagramColumn);
        break;
    case 8:
        exercise1(s, c, from);
        break;
    case 9:
        if (from == 10) {
            s.holdPaints();
            s.VScroll1->setValue(900);
        } else if (from == 8) {
            s.holdPaints();
            // The line shows where the bar stands, so what the pupil sees is
            // what is judged.
            s.Picture1->move(500, s.VScroll1->value());
            s.Picture1->setVisible(true);
        }
        s.VScroll1->setVisible(true);
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage9(), kDiagramColumn);
        break;
    case 10:
        exercise2(s, c, from);
        break;
    case 11:
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage11(), kDiagramColumn);
        readingLines(s, false);
        break;
    case 12:
        if (from == 13) {
            givenPanel(c, false);
            c.setForeColor(colour(Palette::lightCyan));
            s.HScroll1->setVisible(false);
            s.HScroll1->setValue(1800);
            s.Picture2->move(s.HScroll1->value(), 500);
            s.VScroll1->setVisible(false);
            s.VScroll1->setValue(3960);
            s.Picture1->move(500, s.VScroll1->value());
            s.holdPaints();
        }
        c.setForeColor(colour(Palette::lightCyan));
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage12Head(), kDiagramColumn);
        gap(c, 300);
        c.setCurrentX(kDiagramColumn);
        c.printOn(T::kInThisExample.toString());
        c.setForeColor(colour(Palette::lightRed));
        c.setFontSize(18);
        c.setCurrentY(c.currentY() - 100);
        c.print(T::k400.toString());
        c.setForeColor(colour(Palette::lightCyan));
        c.setFontSize(12);
        gap(c, 100);
        sayLines(c, T::vdnPage12Tail(), kDiagramColumn);
        readingLines(s, true);
        break;
    case 13:
        if (from == 12) {
            givenPanel(c, true);
            refreshLines(s);
        }
        s.holdPaints();
        s.HScroll1->setVisible(true);
        s.VScroll1->setVisible(true);
        if (!s.Command1->enabled())
            s.Command1->setEnabled(true);
        c.setForeColor(colour(Palette::lightCyan));
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage13(), kDiagramColumn);
        break;
    case 14:
        exercise3(s, c, from);
        break;
    case 15:
        textFrom(c, kDiagramColumn, 1400);
        sayLines(c, T::vdnPage15(), kDiagramColumn);
        break;
    case 16:
        s.Command2->setEnabled(false);
        s.Picture1->setVisible(false);
        s.Picture2->setVisible(false);
        s.Picture3->setVisible(false);
        s.setBackColor(colour(Palette::black));
        c.cls();
        textFrom(c, 1000, 100);
        c.setFontSize(16);
        say(c, T::kVdnSumTitle, Palette::white, 1000);
        c.setFontSize(12);
        gap(c, 450);
        say(c, T::kSumIntro, Palette::lightGrey, 100);
        gap(c, 450);
        sayLines(c, T::vdnSummary(), 100);
        sayLines(c, T::vdnSummaryLetters(), 2200);
        gap(c, 200);
        c.setCurrentX(100);
        break;
    case 17:
        handOver(s);
        break;
    default:
        break;
    }
    s.pageDrawn();
}

void registerSpeedLessons()
{
    static LessonCuttingSpeed cuttingSpeed;
    static LessonVdnDiagram vdn;
    registerSpeedLesson(1, &cuttingSpeed);
    registerSpeedLesson(3, &vdn);
}

} // namespace speed
