/*
 * Draws the pages of the fit-concepts chapter on the lesson canvas. drawPage sends page 0 to the
 * title, pages 1 to kLastContentPage to contentPage and kSummaryPage to the summary. Each page
 * first hands kBeforeTextSteps to runPageSteps; each row pairs a page with an arrival condition
 * and a set-up that shows pictures, erases or draws the note box, or slides the shaft picture.
 * Content pages print in a fixed order: heading, stacked designation, page-specific extras, the
 * page's lines, more extras, the trailing lines, then kAfterTextSteps. fitConceptsPages gives the
 * redraw plan, in which drawElement repaints the two note boxes on their page ranges.
 */
#include "lessons/fits/fit_concepts.h"

#include "lessons/fits/fit_concepts_pages.h"

#include "lessons/figure_screen.h"
#include "viewer/page_steps.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"

#include "platform/services.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen.h"

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace fitconcepts;

// This is the pause after each position of a slide. slideLooseShaftOut goes from 1715 towards 2650
// in steps of 15, which gives 63 positions, the last at 2645, about 3.15 s in all.
constexpr double kStepSeconds = 0.05;

// The hole and the shafts of the kinds of fit (left, top in twips).
constexpr QStringView kHole = u"paslosg.bmp";
constexpr QStringView kLooseShaft = u"paslosa.bmp";
constexpr QStringView kTightShaft = u"pasvasa.bmp";
constexpr QStringView kTransitionShaft = u"pasovera.bmp";

// The text band under the figure starts at (100, 5200) twips, and every content page begins its
// printing here.
void toBandTop(ui::Canvas& c)
{
    c.setCurrentX(100);
    c.setCurrentY(5200);
}

// Loads `file` into picture box `box` with its top left corner at (left,
// top), the box hidden during the change and shown after it.
void showAt(viewer::PageContext& ctx, int box, QStringView file, double left, double top)
{
    // The box is kept hidden while its picture and place change, and it is shown only once both
    // are set.
    ui::PictureBox* p = ctx.screen().picture(box);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    p->move(left, top);
    ui::skipNextRepaint(ctx.screen());
    p->setVisible(true);
}

void eraseDesignationBox(ui::Canvas& c)
{
    // Paints white over the place where noteBox draws its grey box, starting at the outline's
    // top-left corner (6970, 3970), so an earlier note disappears before another picture or note
    // takes its place.
    c.line(6970, 3970, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
}

// An empty span prints nothing and only moves x to 100.
void printPieces(ui::Canvas& c, std::span<const Piece> pieces)
{
    c.setCurrentX(100);
    for (size_t i = 0; i < pieces.size(); ++i) {
        c.setForeColor(colour(Palette(pieces[i].ink)));
        // All pieces but the last use printOn so they run on in one line. The last uses print,
        // which ends the line. Each ink is a palette index turned into a colour through Palette.
        if (i + 1 < pieces.size())
            c.printOn(pieces[i].text.toString());
        else
            c.print(pieces[i].text.toString());
    }
}

// A negative value moves the print position up, as printStacked does to bring the size line up
// beside its upper deviation.
void gap(ui::Canvas& c, double twips) { c.setCurrentY(c.currentY() + twips); }

// The size with its deviations small beside it: the upper one above the
// line of the size, the lower one below it.
void printStacked(ui::Canvas& c, const Stacked& s)
{
    // Prints the upper deviation in 8 pt light red at s.x, then moves up 90 twips and prints the
    // size line at 12 pt from x 100. It then moves down 70 twips and prints the lower deviation at
    // s.x.
    const QColor lightRed = colour(Palette::lightRed);
    auto deviation = [&](QStringView sign, QStringView value) {
        c.setCurrentX(s.x);
        // A deviation without its own sign carries the sign inside the value text, as on pages 20
        // to 28. Otherwise the sign goes at s.x and the value 150 twips to the right; on page 17,
        // for example, the sign is at 5700 and the value at 5850.
        if (sign.isEmpty()) {
            c.print(value.toString());
            return;
        }
        c.printOn(sign.toString());
        c.setCurrentX(s.x + 150);
        c.print(value.toString());
    };
    c.setFontSize(8);
    c.setForeColor(lightRed);
    deviation(s.upperSign, s.upper);
    c.setFontSize(12);
    gap(c, -90);
    c.setCurrentX(100);
    // With an empty size, the whole lead (for example "Aanduiding: 15") keeps the light-red ink
    // left by the upper deviation. Otherwise the lead is black and only the size is light red.
    if (s.size.isEmpty()) {
        c.printOn(s.lead.toString());
    } else {
        c.setForeColor(colour(Palette::black));
        c.printOn(s.lead.toString());
        c.setForeColor(lightRed);
        c.printOn(s.size.toString());
    }
    c.setFontSize(8);
    gap(c, 70);
    deviation(s.lowerSign, s.lower);
    c.setFontSize(12);
    // Leaves 12 pt and black ink for the page text that follows.
    c.setForeColor(colour(Palette::black));
}

void printRuleTable(ui::Canvas& c)
{
    // Each rule is a filled bar 15 twips high, drawn 70 twips below the current line. The print
    // position then goes to 30 twips under the bar, y + 115.
    auto rule = [&] {
        const double y = c.currentY();
        c.line(0, y + 70, 7850, y + 85, colour(Palette::black), ui::BoxKind::BoxFilled);
        c.setCurrentY(y + 85 + 30);
    };
    for (const RuleRow& row : ruleRows()) {
        rule();
        // Ink indices 0, 1, 12 and 2 match kBlack, kBlue, kLightRed and kGreen in the page texts:
        // the size is black, the largest limit blue, the smallest limit light red and the
        // tolerance green.
        const Piece pieces[] = {{row.size, 0}, {row.largest, 1}, {row.smallest, 12}, {kRuleTolerance, 2}};
        printPieces(c, pieces);
        c.setForeColor(colour(Palette::black));
    }
    // A closing rule under the last row, so the three rows get four bars.
    rule();
}

// Page 7: the rule for all sizes, in red to the right of its announcement
// and a little lower.
void printGeneralRule(ui::Canvas& c)
{
    c.setCurrentX(100);
    c.printOn(kPage7Lead.toString());
    c.printOn(kPage7Announce.toString());
    // Takes the x where the announcement ended. The rule then starts 500 twips to the right of it
    // and 100 twips lower.
    const double end = c.currentX();
    gap(c, 100);
    c.setCurrentX(end + 500);
    c.setForeColor(colour(Palette::red));
    c.print(kPage7Rule.toString());
    c.setForeColor(colour(Palette::black));
}

// --- what a page restores or prepares on its arrival ---

void hideFigureForTitle(viewer::PageContext& ctx)
{
    // Only the first picture box is hidden here, since page 1's workpiece uses only that box.
    ctx.screen().firstPicture->setVisible(false);
    ctx.screen().setBackColor(colour(Palette::black));
}

void whiteFigureScreenWithWorkpiece(viewer::PageContext& ctx)
{
    // Used going from the title to page 1: the screen turns white and the workpiece sketch appears
    // at (2000, 1000).
    whiteFigureScreen(ctx);
    showAt(ctx, 1, u"werkpass.bmp", 2000, 1000);
}

void showWorkpiece(viewer::PageContext& ctx) { showAt(ctx, 1, u"werkpass.bmp", 2000, 1000); }
void showMilledSurface(viewer::PageContext& ctx) { showAt(ctx, 1, u"ruwhbewe.bmp", 1000, 800); }

void bringBackWorkpiece(viewer::PageContext& ctx)
{
    showAt(ctx, 1, u"werkpass.bmp", 2000, 1000);
    // Coming back to page 8 from 9, the workpiece replaces the limits picture and the note box of
    // pages 9 to 14 is painted over.
    eraseDesignationBox(ctx.canvas());
}

void showLimitsWithNote(viewer::PageContext& ctx)
{
    showAt(ctx, 1, u"grensmaa.bmp", 2000, 1000);
    drawToleranceNote(ctx.canvas());
}

void bringBackLimits(viewer::PageContext& ctx)
{
    showAt(ctx, 1, u"grensmaa.bmp", 2000, 1000);
    // Coming back to 14 from 15, the general-tolerance note is erased first, and then the limits
    // note is drawn in the same place.
    eraseDesignationBox(ctx.canvas());
    drawToleranceNote(ctx.canvas());
}

void showToleratedWorkpiece(viewer::PageContext& ctx)
{
    showAt(ctx, 1, u"tolwerks.bmp", 50, 250);
    drawGeneralToleranceNote(ctx.canvas());
}

// Page 32 brings its picture and box back after the text, coming back from
// the kinds of fit.
void bringBackToleratedWorkpiece(viewer::PageContext& ctx)
{
    // Runs after page 32's text when coming back from 33. Page 33 had hidden the picture and
    // erased the box, so both are brought back here and the position is set to the band top again.
    showToleratedWorkpiece(ctx);
    toBandTop(ctx.canvas());
}

void clearForKindsOfFit(viewer::PageContext& ctx)
{
    // Going on to 33 removes the tolerated workpiece and its note before the kinds of fit begin.
    ui::skipNextRepaint(ctx.screen());
    ctx.screen().firstPicture->setVisible(false);
    eraseDesignationBox(ctx.canvas());
}

void hideHoleAndShaft(viewer::PageContext& ctx)
{
    ctx.screen().firstPicture->setVisible(false);
    ctx.screen().secondPicture->setVisible(false);
    ui::skipNextRepaint(ctx.screen());
}

// Hole and shaft appear together, under one repaint suppressor.
void showHoleAndLooseShaft(viewer::PageContext& ctx)
{
    // Both pictures are loaded and placed while still hidden. One skipNextRepaint then covers
    // showing both of them.
    ui::PictureBox* hole = ctx.screen().firstPicture;
    ui::PictureBox* shaft = ctx.screen().secondPicture;
    hole->setPicture(viewer::loadPicture(kHole));
    hole->move(1000, 1250);
    shaft->setPicture(viewer::loadPicture(kLooseShaft));
    shaft->move(2650, 1950);
    ui::skipNextRepaint(ctx.screen());
    hole->setVisible(true);
    shaft->setVisible(true);
}

// Coming back to 35 moves the shaft from inside the hole out to its start at 2650. Going on to 36
// moves it back from 2635 in steps of -15, which gives 63 positions ending at 1705.
void slideLooseShaftOut(viewer::PageContext& ctx) { LessonFitConcepts::slideShaft(ctx, 1715, 2650, 15, 1950); }
void slideLooseShaftIn(viewer::PageContext& ctx) { LessonFitConcepts::slideShaft(ctx, 2635, 1700, -15, 1950); }
// Coming back to 37 puts the shaft straight into its place inside the hole, without a slide.
void bringBackLooseShaftInside(viewer::PageContext& ctx) { showAt(ctx, 2, kLooseShaft, 1700, 1950); }
void showTightShaft(viewer::PageContext& ctx) { showAt(ctx, 2, kTightShaft, 3050, 1615); }
void slideTightShaftOut(viewer::PageContext& ctx) { LessonFitConcepts::slideShaft(ctx, 2555, 3040, 15, 1615); }

void pushTightShaftIn(viewer::PageContext& ctx)
{
    // From 3035 down to 2555 in steps of -15 takes 33 positions. Each bump then goes 2555→2600 in
    // 4 positions and back in 4, so the four bumps take 32 moves, about 1.6 s.
    LessonFitConcepts::slideShaft(ctx, 3035, 2555, -15, 1615);
    // The larger shaft bumps against the hole four times.
    for (int bump = 0; bump < 4; ++bump) {
        LessonFitConcepts::slideShaft(ctx, 2555, 2600, 15, 1615);
        LessonFitConcepts::slideShaft(ctx, 2600, 2555, -15, 1615);
    }
}

// Coming back to 41 sets the tight shaft at the hole's edge (2555), where the push left it.
void bringBackTightShaftAtHole(viewer::PageContext& ctx) { showAt(ctx, 2, kTightShaft, 2555, 1615); }
void showTransitionShaft(viewer::PageContext& ctx) { showAt(ctx, 2, kTransitionShaft, 2800, 1845); }

// Coming back to 44 slides the transition shaft out from 2015 to 2800 in 53 positions; going on to
// 45 slides it in from 2785, ending at 2005.
void slideTransitionShaftOut(viewer::PageContext& ctx) { LessonFitConcepts::slideShaft(ctx, 2015, 2800, 15, 1845); }

void slideTransitionShaftIn(viewer::PageContext& ctx) { LessonFitConcepts::slideShaft(ctx, 2785, 2000, -15, 1845); }

// The set-ups a page makes before its text, on the arrivals that can find
// the screen without them.
constexpr ArrivalStep kBeforeTextSteps[] = {
    {0, from(1), hideFigureForTitle},
    {1, from(0), whiteFigureScreenWithWorkpiece},
    {2, comingBack, showWorkpiece},
    {3, onEntry, showMilledSurface},
    {4, goingOn, showWorkpiece},
    {8, comingBack, bringBackWorkpiece},
    {9, goingOn, showLimitsWithNote},
    {14, comingBack, bringBackLimits},
    {15, goingOn, showToleratedWorkpiece},
    {33, goingOn, clearForKindsOfFit},
    {34, comingBack, hideHoleAndShaft},
    {35, goingOn, showHoleAndLooseShaft},
    {35, comingBack, slideLooseShaftOut},
    {36, goingOn, slideLooseShaftIn},
    {37, comingBack, bringBackLooseShaftInside},
    {38, goingOn, showTightShaft},
    {39, comingBack, slideTightShaftOut},
    {40, goingOn, pushTightShaftIn},
    {41, comingBack, bringBackTightShaftAtHole},
    {42, goingOn, showTransitionShaft},
    {44, comingBack, slideTransitionShaftOut},
    {45, goingOn, slideTransitionShaftIn},
};

// Steps that run after the page's text has been printed rather than before it.
constexpr ArrivalStep kAfterTextSteps[] = {
    {32, comingBack, bringBackToleratedWorkpiece},
};

} // namespace

// The hand-over page, kSummaryPage + 1 in the chapter row, lies past the last page this chapter
// draws.
int LessonFitConcepts::lastPage() const { return kSummaryPage; }

void LessonFitConcepts::drawPage(viewer::PageContext& ctx)
{
    // A page outside 0 to kLastContentPage that is not kSummaryPage draws nothing.
    const int page = ctx.page();
    if (page == 0)
        titlePage(ctx);
    else if (page > 0 && page <= kLastContentPage)
        contentPage(ctx);
    else if (page == kSummaryPage)
        summaryPage(ctx);
}

void LessonFitConcepts::titlePage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    // The steps run before cls, so on coming back from page 1 the back colour is already black
    // when the screen is cleared.
    runPageSteps(kBeforeTextSteps, ctx);
    c.cls();
    c.setForeColor(colour(Palette::white));
    viewer::drawButtonPanel(c);
    c.setCurrentX(0);
    c.setCurrentY(100);
    printPage(c, pageText(0));
}

void LessonFitConcepts::contentPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    runPageSteps(kBeforeTextSteps, ctx);
    toBandTop(c);
    c.setFontSize(12);

    const QStringView heading = fitHeading(page);
    if (!heading.isEmpty()) {
        c.setForeColor(colour(Palette::lightRed));
        c.setCurrentX(100);
        c.print(heading.toString());
        c.setForeColor(colour(Palette::black));
    }
    // stacked returns an empty lead for any page outside 17 to 28, and then nothing is printed.
    const Stacked designation = stacked(page);
    if (!designation.lead.isEmpty())
        printStacked(c, designation);

    // Pages 7 and 30 have empty entries in the page table. Their own lines are printed here, and
    // their remaining text comes from pageTextAfter.
    switch (page) {
    case 7:
        printGeneralRule(c);
        break;
    case 30:
        printPieces(c, generalDesignationLine());
        c.setForeColor(colour(Palette::black));
        break;
    default:
        break;
    }
    printPage(c, pageText(page));
    // These extras come after the page's lines: the tolerance formula on 13, the first designation
    // on 15 and the rule table on 31.
    switch (page) {
    case 13:
        gap(c, 100);
        printPieces(c, toleranceRule());
        gap(c, 100);
        printPieces(c, toleranceExample());
        c.setForeColor(colour(Palette::black));
        break;
    case 15:
        gap(c, 100);
        printPieces(c, firstDesignationLine());
        break;
    case 31:
        printRuleTable(c);
        break;
    default:
        break;
    }
    printPage(c, pageTextAfter(page));
    if (page == 15)
        c.setForeColor(colour(Palette::lightRed)); // the page ends in the colour of the designation it names
    runPageSteps(kAfterTextSteps, ctx);
}

int LessonFitConcepts::slideShaft(viewer::PageContext& ctx, double start, double end, double step, double top)
{
    // The busy scope lasts for the whole slide and ends when the function returns.
    ui::BusyScope busy(ctx.screen());
    ui::PictureBox* shaft = ctx.screen().secondPicture;
    int steps = 0;
    // The test follows the sign of step. If start already lies past end, the shaft does not move
    // and 0 is returned. A position equal to end is included: 2555 to 2600 by 15 visits 2555,
    // 2570, 2585 and 2600.
    for (double x = start; step > 0 ? x <= end : x >= end; x += step) {
        shaft->move(x, top);
        ui::skipNextRepaint(ctx.screen());
        platform::clock().wait(kStepSeconds);
        ++steps;
    }
    return steps;
}

// The definitions under the heading and introduction that the frame of the
// summary page prints.
void LessonFitConcepts::summaryPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    c.setFontSize(12);
    // Each definition first moves down by its own gap, then prints its term in white and its
    // definition in light cyan on the same line.
    for (const Definition& d : definitions()) {
        gap(c, d.gap);
        c.setCurrentX(100);
        viewer::SetInkWhite(c);
        c.printOn(d.term.toString());
        viewer::SetInkLightCyan(c);
        c.print(d.definition.toString());
    }
    gap(c, 100);
    c.setCurrentX(100);
    viewer::SetInkWhite(c);
    c.printOn(kLastTerm.toString());
    viewer::SetInkLightCyan(c);
    // Both lines of the last definition start at tab 23, so the second line sits under the first.
    c.tab(23);
    c.print(kLastDefinition1.toString());
    gap(c, 100);
    c.tab(23);
    c.print(kLastDefinition2.toString());
    viewer::SetInkWhite(c);
    gap(c, 300);
    c.setCurrentX(100);
}

void LessonFitConcepts::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    // Only the two note elements are drawn here. Any other element is left to the viewer's own
    // drawing.
    if (e == viewer::Element::ToleranceNote)
        drawToleranceNote(ctx.canvas());
    else if (e == viewer::Element::GeneralToleranceNote)
        drawGeneralToleranceNote(ctx.canvas());
}

namespace {

// The grey box at the right of the sketch, its two lines in blue.
void noteBox(ui::Canvas& c, double x, const NoteLines& lines)
{
    // The grey fill sits 30 twips inside the black outline on the left and top; both boxes are at
    // fixed places.
    ui::filledBox(c, 7000, 4000, 9600, 5045, Palette::lightGrey);
    ui::outlineBox(c, 6970, 3970, 9630, 5060, Palette::black);
    viewer::SetInkBlue(c);
    printAt(c, x, 4200, lines.first);
    printNextAt(c, x, lines.second);
    viewer::SetInkBlack(c);
}

} // namespace

void drawToleranceNote(ui::Canvas& c)
{
    noteBox(c, 7200, kToleranceNote);
    // Puts the print position back at the text band. A page's text printed after the note
    // therefore starts at (100, 5200), as the header states.
    toTextBandTop(c);
}

void drawGeneralToleranceNote(ui::Canvas& c) { noteBox(c, 7060, kGeneralToleranceNote); }

viewer::ChapterPages fitConceptsPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    // Each row gives the first and last page on which an element is redrawn. The two note ranges
    // match the pages on which the arrival steps draw or erase those boxes.
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::ButtonPanel},
        {1, kAll, E::Bars},
        {kFirst, kAll, E::Chapter, u"LessonFitConcepts"},
        {9, 14, E::ToleranceNote},
        {15, 32, E::GeneralToleranceNote},
    };
    return {.chapter = state::ChapterId::FitConcepts,
        .plan = kPlan,
        .helpName = u"fit concepts",
        .help = fitConceptsHelpRows(),
        .rows = fitconcepts::chapterTableRows()};
}

} // namespace lessons
