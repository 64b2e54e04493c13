/*
 * Holds the help-panel lines and "leave lesson" questions of the cutting-speed screen, and gathers
 * every text the screen prints together with the box it is printed in. printedTexts collects
 * button captions, table and diagram titles, material lines, help panels, the Vdn data box,
 * message-box texts and, through addLessonTexts, the two lessons' pages. It then asks speedHelp
 * for each help message of nine chapters, pages 0 to 17, under two sets of choices. Each entry
 * pairs a string with a PrintBox whose last number is the printable width in twips, mostly a right
 * edge minus a left edge.
 */
#include "speed/speed_texts.h"

#include "content/speed_table_texts.h"
#include "content/speed_tables.h"
#include "content/vdn_diagram.h"
#include "speed/speed_help.h"
#include "speed/speed_lesson_texts.h"
#include "state/shared_texts.h"
#include "ui/fonts.h"

#include <QString>

#include <utility>

namespace speed::texts {

namespace {

// printedTexts prints every line of this panel, the title included, at 12 points in the 4000 twips
// from 5500 to 9500.
constexpr QStringView kTableHelpPanel[] = {
    u"Bepalen van de snijsnelheid.",
    u"Je kunt de onderstaande",
    u"'schuifbalken' gebruiken om de",
    u"tabel eenvoudiger af te lezen.",
    u"Wanneer je namelijk op deze",
    u"'schuifbalken' klikt, kun je",
    u"de 'donkere balken' op de",
    u"juiste plek in de tabel",
    u"zetten.",
};

// An empty line stands for the gap between two paragraphs.
constexpr QStringView kVdnHelpPanel[] = {
    u"Vdn-diagram",
    u"Gebruik de",
    u"schuifbalken om",
    u"de diameter en",
    u"de snijsnelheid",
    u"in te stellen.",
    u"",
    u"Lees daarna op de",
    u"schuine rode lijnen",
    u"het toerental af.",
};

// Shown by leaveTitle for every chapter except VdnLesson.
constexpr QStringView kLeaveCuttingSpeedTitle = u"STOPPEN MET SNIJSNELHEID?";
// printedTexts joins these lines with CR LF into one message; the empty entry becomes a blank row
// before the question.
constexpr QStringView kLeaveCuttingSpeed[] = {
    u"Je hebt nog niet alles over snijsnelheid gelezen.",
    u"Bij een repetitie kun je dus niet alle vragen",
    u"beantwoorden.",
    u"",
    u"Wil je stoppen met dit hoofdstuk?",
};

constexpr QStringView kLeaveVdnTitle = u"STOPPEN MET HET VDN-DIAGRAM?";
constexpr QStringView kLeaveVdn[] = {
    u"Je hebt nog niet alles over het Vdn-diagram gelezen.",
    u"Bij een repetitie kun je dus niet alle vragen",
    u"beantwoorden.",
    u"",
    u"Wil je stoppen met dit hoofdstuk?",
};

} // namespace

// Both spans view arrays with static storage, so callers may keep them.
std::span<const QStringView> tableHelpPanelLines() { return kTableHelpPanel; }
std::span<const QStringView> vdnDiagramHelpPanelLines() { return kVdnHelpPanel; }

QStringView leaveTitle(state::ChapterId lesson)
{
    // Any chapter other than VdnLesson, including None, gets the cutting-speed title.
    return lesson == state::ChapterId::VdnLesson ? kLeaveVdnTitle : kLeaveCuttingSpeedTitle;
}

std::span<const QStringView> leaveLines(state::ChapterId lesson)
{
    // Same rule as leaveTitle, so a lesson's title and lines always belong together.
    if (lesson == state::ChapterId::VdnLesson)
        return kLeaveVdn;
    return kLeaveCuttingSpeed;
}

namespace {

// The two lessons' pages, printed in MS Sans Serif bold up to the screen's
// right edge: each table of lines from the column it is printed from, and
// the words a page puts together with a choice or a raised "2" as the line
// they make with the widest choice.
void addLessonTexts(std::vector<ui::PrintedText>& all)
{
    namespace L = lessontexts;
    // Matches the default right edge of `at` below, so tables that omit a right edge print to the
    // screen's edge.
    constexpr double kRight = 9600; // as `at` has it
    constexpr double kColumn = 5300; // the text panel of both lessons
    constexpr double kDiagramColumn = 6500; // the Vdn lesson's diagram pages
    // The width is right minus left: at(12, 5300) gives 4300 twips.
    auto at = [](double points, double left, double right = 9600) {
        return ui::PrintBox {u"MS Sans Serif", points, true, right - left};
    };
    // Left edge of tab n for a font size: n - 1 average character widths, so column(42, 12) is 41
    // times the 12-point average width.
    auto column = [](int n, double points) { return (n - 1) * ui::Fonts::row(points).averageTwips; };
    // A table of lines printed from x to right; most tables print from the shared text column.
    struct Table {
        L::Lines lines;
        double x;
        double right = kRight;
    };
    const Table tables[] = {
        {L::cutPage0(), kColumn}, {L::cutPage1(), kColumn}, {L::cutPage2Body(), kColumn},
        {L::cutPage3Body(), kColumn}, {L::cutPage4Body(), kColumn},
        // Under the tool pictures, in the white half left of the bar at 5055.
        {L::cutPage4Carbide(), 50, 5055}, {L::cutPage4Hss(), 50, 5055}, {L::cutPage5Body(), kColumn},
        {L::cutPage6Body(), kColumn}, {L::cutPage7(), kColumn}, {L::cutPage8Before(), kColumn},
        {L::cutPage8After(), kColumn}, {L::cutPage11Tail(), kColumn}, {L::cutPage12Head(), kColumn},
        {L::cutPage12Tail(), kColumn}, {L::cutPage13Head(), kColumn}, {L::cutExampleData(), kColumn},
        {L::sumFactors(), 5200}, {L::vdnPage0(), 0}, {L::vdnPage1(), kColumn}, {L::vdnPage2(), kColumn},
        {L::vdnPage3Head(), kColumn}, {L::vdnPage3Tail(), kColumn}, {L::vdnPage4Wrong(), kColumn},
        {L::vdnPage4Right(), kColumn}, {L::vdnPage5(), kDiagramColumn}, {L::vdnPage6Head(), kDiagramColumn},
        {L::vdnPage6Tail(), kDiagramColumn}, {L::vdnPage7(), kDiagramColumn}, {L::vdnPage9(), kDiagramColumn},
        {L::vdnPage11(), kDiagramColumn}, {L::vdnPage12Head(), kDiagramColumn},
        {L::vdnPage12Tail(), kDiagramColumn}, {L::vdnPage13(), kDiagramColumn}, {L::vdnPage15(), kDiagramColumn},
        {L::vdnSummary(), 100}, {L::vdnSummaryLetters(), 2200}, {L::vdnEx1Right(), kDiagramColumn},
        {L::vdnEx1Nearly(), kDiagramColumn}, {L::vdnEx1Wrong(), kDiagramColumn},
        {L::vdnEx1Always(), kDiagramColumn}, {L::vdnEx2Right(), kDiagramColumn},
        {L::vdnEx2Wrong(), kDiagramColumn}, {L::vdnEx2Always(), kDiagramColumn},
        {L::vdnEx3Right(), kDiagramColumn}, {L::vdnEx3Diameter(), kDiagramColumn},
        {L::vdnEx3Speed(), kDiagramColumn}, {L::vdnEx3Both(), kDiagramColumn},
    };
    // Empty lines carry no words; on the canvas they only make a gap.
    for (const Table& t : tables)
        for (const L::Line& line : t.lines)
            if (!line.text.isEmpty())
                all.push_back({line.text.toString(), at(12, t.x, t.right)});

    // Joins the pieces a page prints one after another, so the width is measured for the whole
    // line rather than for each piece.
    auto line = [](std::initializer_list<QStringView> pieces) {
        QString text;
        for (QStringView p : pieces)
            text += p;
        return text;
    };
    // The numbered headings: the number at the column, the words from tab 42.
    for (QStringView number : {L::kHeading1, L::kHeading2, L::kHeading3, L::kHeading4})
        all.push_back({number.toString(), at(12, kColumn, column(42, 12))});
    for (QStringView words : {L::kHeading1a, L::kHeading1b, L::kHeading2a, L::kHeading3a, L::kHeading3b,
             L::kHeading4a})
        all.push_back({words.toString(), at(12, column(42, 12))});
    // Each of these plain texts and joined lines is measured at 12 points from the text column to
    // 9600.
    for (const QString& text : {L::kStrengthIs.toString(), line({L::kStrength360, L::kSquared, L::kFullStop}),
             L::kMaterialIsThus.toString(), L::kTurningIs.toString(), line({L::kHighSpeedSteelOr}), line({L::kOr}),
             L::kCarbideCaps.toString(), L::kClickTheRightTool1.toString(), L::kClickTheRightTool2.toString(),
             line({L::kS235Strength, L::kSquared}), line({L::kUpTo600, L::kSquared}), L::kData2.toString(),
             line({L::kData3, L::kHighSpeedSteelDot}), line({L::kData3, L::kCarbideDot}), L::kChooseTool1.toString(),
             L::kChooseTool2.toString(), L::kYouChose.toString(), line({L::kHighSpeedSteelAdjective, L::kToolTurns}),
             line({L::kCarbideAdjective, L::kToolTurns}), L::kThenTable.toString(),
             line({L::kBelow, L::kHighSpeedSteelSp, L::kLook}), line({L::kBelow, L::kCarbideSp, L::kLook}),
             line({L::kData4, L::kRoughTurningDot}), line({L::kData4, L::kFinishTurningDot}), L::kChooseRf1.toString(),
             L::kChooseRf2.toString(), L::kYouWant.toString(), L::kWantRoughTurning.toString(),
             L::kWantFinishTurning.toString(), L::kThenTableUnder.toString(),
             line({L::kHighSpeedSteelSp, L::kAlsoAt, L::kRoughTurningSp}),
             line({L::kCarbideSp, L::kAlsoAt, L::kFinishTurningSp}), L::kLookUnder.toString(),
             line({L::kHighSpeedSteelAnd, L::kRoughTurningDot}), line({L::kCarbideAnd, L::kFinishTurningDot}),
             L::kLookUp.toString(), L::kClickNext.toString(), L::kIfRight.toString(), L::kFound.toString(),
             L::kRightFirst.toString(), L::kNearlyFirst.toString()})
        all.push_back({text, at(12, kColumn)});
    // t and r each take 0 and 1, giving the four speeds speedFound can name; each speed appears in
    // two sentences, one at 15 points and one at 12.
    for (int t = 0; t <= 1; ++t)
        for (int r = 0; r <= 1; ++r) {
            // Printed at 15 points from the text column.
            all.push_back({line({L::kYouFind, L::speedFound(t, r), L::kMMin}), at(15, kColumn)});
            all.push_back({line({L::kForUs, L::speedFound(t, r), L::kMeterPerMinute}), at(12, kColumn)});
        }
    for (QStringView big : {L::kS235JR, L::kTurning, L::k100})
        all.push_back({big.toString(), at(18, kColumn)});
    for (QStringView tool : {L::kKnifeTool, L::kCarbideCaps, L::kHighSpeedSteelCaps})
        all.push_back({tool.toString(), at(16, 50, 5055)});
    // As tableQuestionPage prints them: the label from 5300 up to tab 58, then the value from tab
    // 58 to the right edge.
    for (const L::Given& g : L::vdnPage3Given()) {
        all.push_back({g.label.toString(), at(12, kColumn, column(58, 12))});
        all.push_back({g.value.toString(), at(12, column(58, 12))});
    }
    all.push_back({L::kVdnNumbers.toString(), at(12, kDiagramColumn)});
    // "In dit voorbeeld" at 12 points, " 400" after it at 18: each alone.
    all.push_back({line({L::kInThisExample, L::k400}), at(12, kDiagramColumn)});
    // The 400 is also measured alone at its larger size, besides inside the 12-point line above.
    all.push_back({L::k400.toString(), at(18, kDiagramColumn)});
    // The data panel over the text: labels at 14 points from x 5400 to tab
    // 52, the values from there to its frame at 9500.
    for (QStringView label : L::kPanelLabels)
        all.push_back({label.toString(), at(14, 5400, column(52, 14))});
    for (QStringView value : {L::kPanelTurning, L::kPanelS235, L::kPanelCarbide, L::kPanelHighSpeedSteel,
             L::kRoughTurning, L::kFinishTurning})
        all.push_back({value.toString(), at(14, column(52, 14), 9500)});
    // The sketch of roughing and finishing: captions above it from x 1500 in
    // the half left of the bar at 5055; the workshop drawing's dimensions at
    // 10 points, to its frame at 4800.
    for (QStringView caption : {L::kRoughCaption, L::kFinishCaption})
        all.push_back({caption.toString(), at(12, 1500, 5055)});
    // Each dimension mark has its own x, and its width is 4800 minus that x: the mark at 330 gets
    // 4470 twips.
    for (const auto& [text, x] : {std::pair {L::k70, 2300.0}, std::pair {L::k45, 2700.0},
             std::pair {L::kMark18, 4230.0}, std::pair {L::kMark25, 330.0}})
        all.push_back({text.toString(), at(10, x, 4800)});
    // The wrong-answer heading, printed at 18 points in the diagram column.
    all.push_back({L::kWrong.toString(), at(18, kDiagramColumn)});
    all.push_back({L::kVdnTitle.toString(), at(18, 100)});
    // The summary pages, over the screen's width.
    for (QStringView title : {L::kSumTitle, L::kVdnSumTitle})
        all.push_back({title.toString(), at(16, 1000)});
    // Summary lines run from x 100, joined where the page prints pieces in a row.
    for (const QString& text : {L::kSumIntro.toString(), line({L::kSumThe, L::kSumCuttingSpeed, L::kSumIs}),
             L::kSumBy.toString(), line({L::kSumS235, L::kSumS235Text, L::kSquared}),
             line({L::kSumFe360, L::kSumFe360Text}), line({L::kSumAnd, L::kSumFe690, L::kSumFe690Text, L::kSquared}),
             L::kSumRough.toString(), L::kSumFinish.toString()})
        all.push_back({text, at(12, 100)});
    // These summary lines start at 2000 instead.
    for (QStringView text : {L::kSumRough1, L::kSumRough2, L::kSumFinish1, L::kSumFinish2})
        all.push_back({text.toString(), at(12, 2000)});
}

} // namespace

std::vector<ui::PrintedText> printedTexts()
{
    constexpr QStringView font = u"MS Sans Serif";
    // Unlike the `at` in addLessonTexts, this one takes the width itself.
    auto at = [&](double points, double width) { return ui::PrintBox {font, points, true, width}; };
    std::vector<ui::PrintedText> all;
    for (QStringView caption : {state::kNextCaption, state::kBackCaption, state::kHelpCaption})
        all.push_back({caption.toString(), {u"Arial", 8.25, true, 975, true}});
    all.push_back({state::kPreviousMenuCaption.toString(), {u"Arial", 8.25, true, 1455, true}});
    // Table titles from Tab(3) of the 12-point font to the frame at 4995.
    for (QStringView t : {content::texts::kTitleTurning, content::texts::kTitleMilling, content::texts::kTitleDrilling,
             content::texts::kTitleReaming, content::texts::kTitleTapping})
        all.push_back({t.toString(), at(12, 4995 - 2 * 135)});
    all.push_back({content::texts::kMaterial.toString(), at(12, 1930 - 360)});
    // Material texts from x 100 to the first cell column at 1950.
    for (const content::TableLine& line : content::tableLines())
        all.push_back({line.text.toString() + (line.strength ? content::texts::kSquared.toString() : QString()),
            at(8, 1950 - 100)});
    // The reamer table's title at 18 points within 8600 twips.
    all.push_back({content::texts::kReamerTitle.toString(), at(18, 9100 - 500)});
    for (const content::ReamerRow& row : content::reamerRows())
        all.push_back({row.material.toString(), at(10, 2900 - 450)});
    // Help panels: from x 5500 to the frame at 9500; from 6600 likewise.
    for (QStringView line : tableHelpPanelLines())
        all.push_back({line.toString(), at(12, 9500 - 5500)});
    for (QStringView line : vdnDiagramHelpPanelLines())
        all.push_back({line.toString(), at(line == vdnDiagramHelpPanelLines()[0] ? 16 : 12, 9500 - 6600)});
    // The data box of the Vdn lesson: in the lesson's 12 points, from 6600 to
    // its edge at 9470.
    for (QStringView t : {kDiameter25, kSpeed35, kDiameter20, kSpeed80})
        all.push_back({t.toString(), at(12, 9470 - 6600)});
    // The workshop drawing's title block: from x 1500 to its frame at 4800.
    for (QStringView t : {lessontexts::kDrawingTitle, lessontexts::kMatS235JR, lessontexts::kMatFe690})
        all.push_back({t.toString(), at(12, 4800 - 1500)});
    // Diagram titles inside the 6400-twip box.
    all.push_back({content::texts::kSpeedAxisTitle.toString(), at(8.25, 6400 - 120)});
    all.push_back({content::texts::kDiameterAxisTitle.toString(), at(8.25, 6400 - 4000)});
    all.push_back({content::texts::kSpindleTitle.toString(), at(10, 6400 - 4000)});
    // Only labels placed at x 5960 are added; they have the 440 twips up to the box edge.
    for (const content::SpindleLine& s : content::spindleLines())
        if (s.labelAt.x() == 5960)
            all.push_back({s.label.toString(), at(10, 6400 - 5960)});

    // Each leave question becomes one string with CR LF breaks, so it is measured as the whole
    // message-box text.
    QStringList leave1, leave3;
    for (QStringView l : leaveLines(state::ChapterId::CuttingSpeedLesson))
        leave1 << l.toString();
    for (QStringView l : leaveLines(state::ChapterId::VdnLesson))
        leave3 << l.toString();
    all.push_back({leave1.join(QStringLiteral("\r\n")), ui::kMessageBox});
    all.push_back({leave3.join(QStringLiteral("\r\n")), ui::kMessageBox});
    // The begin-of-chapter and cannot-go-back messages and both leave titles, each alone in a
    // message box.
    for (QStringView t : {state::kBeginOfChapter, kCannotGoBack, leaveTitle(state::ChapterId::CuttingSpeedLesson),
             leaveTitle(state::ChapterId::VdnLesson)})
        all.push_back({t.toString(), ui::kMessageBox});
    // One set of choices is reused; each loop pass overwrites all four fields it uses before
    // calling speedHelp.
    HelpChoices choices;
    using Id = state::ChapterId;
    // Lesson texts come after the messages and before the help texts; the order of entries follows
    // these calls.
    addLessonTexts(all);
    // Nine chapters, None included, times 18 pages times 2 alternatives: 324 speedHelp calls, each
    // adding a text and a title, 648 entries in all.
    for (Id lesson : {Id::CuttingSpeedLesson, Id::CuttingSpeedTable, Id::VdnLesson, Id::VdnDiagram,
             Id::DrillingSpeedTable, Id::ReamingSpeedTable, Id::ReamingDrillSizes, Id::TappingSpeedTable, Id::None})
        for (int page = 0; page <= 17; ++page)
            for (int alt = 0; alt <= 1; ++alt) {
                // alt 0 asks with every choice at zero; alt 1 sets both choices to 1 and the
                // scroll values to 1415 and 2850, so texts that depend on the choices appear in
                // both forms.
                choices.roughFinish = choices.toolMaterial = alt;
                choices.hScroll = alt ? 1415 : 0;
                choices.vScroll = alt ? 2850 : 0;
                // Pages past a chapter's end are asked as well; whatever speedHelp returns for
                // them is added.
                const HelpMessage m = speedHelp(lesson, page, choices);
                all.push_back({m.text(), ui::kMessageBox});
                all.push_back({m.title, ui::kMessageBox});
            }
    // The list may hold the same string more than once, for instance shared help texts or the same
    // words in different boxes.
    return all;
}

} // namespace speed::texts
