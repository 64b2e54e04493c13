#include "lessons/fits/fit_lesson_texts.h"

#include "lessons/fits/fit_concepts_pages.h"
#include "lessons/fits/iso_fits_pages.h"

#include "ui/fonts.h"

namespace lessons {

namespace {

// The page text runs up to the black bar at the button panel; the title
// page and the summary have the screen's width.
constexpr double kTextRight = 7855;
constexpr double kScreenRight = 9600;

ui::PrintBox box(double points, double left, double right) { return {u"MS Sans Serif", points, true, right - left}; }

double column(int n, double points) { return (n - 1) * ui::Fonts::row(points).averageTwips; }

void addLines(std::vector<ui::PrintedText>& all, std::span<const PageLine> lines, double right)
{
    for (const PageLine& line : lines) {
        if (!line.text.isEmpty())
            all.push_back({line.text.toString(), box(line.points, line.x, right)});
        for (const TabItem& item : line.items)
            if (item.tab > 0)
                all.push_back({item.text.toString(), box(line.points, column(item.tab, line.points), right)});
    }
}

// Pieces of one line measured as the line they make.
void addPieces(std::vector<ui::PrintedText>& all, std::span<const fitconcepts::Piece> pieces)
{
    QString line;
    for (const fitconcepts::Piece& p : pieces)
        line += p.text.toString();
    all.push_back({line, box(12, 100, kTextRight)});
}

// The ISO chapter: the text band on pages 1 to 18, the box beside the
// table on 19 to 37, the designation panel and the table viewer's example.
void addIsoTexts(std::vector<ui::PrintedText>& all)
{
    using namespace isofits;
    constexpr double kPanelRight = 4700;
    addLines(all, pageText(0), kScreenRight);
    for (int page = 1; page <= kLastContentPage; ++page) {
        const double right = page <= 18 ? kTextRight : kScreenRight;
        addLines(all, pageText(page), right);
        addLines(all, pageTextAfter(page), right);
        addLines(all, middleText(page), right);
        for (bool shafts : {true, false})
            addLines(all, gateLines(page, shafts), right);
        if (!heading(page).isEmpty())
            all.push_back({heading(page).toString(), box(16, 100, kTextRight)});
        for (auto lines : {pieceLines(page), secondPieceLines(page)})
            for (std::span<const Piece> pieces : lines) {
                QString line;
                for (const Piece& p : pieces)
                    line += (p.diameter ? QStringLiteral("\u00d8") : QString()) + p.text.toString();
                all.push_back({line, box(12, 100, kTextRight)});
            }
        const ValuePair values = columnValues(page);
        if (!values.size.isEmpty())
            for (QStringView v : {values.upper, values.lower})
                all.push_back({v.toString(), box(12, column(kValueColumn, 12), kScreenRight)});
        if (!exerciseDesignation(page).isEmpty())
            all.push_back({exerciseDesignation(page).toString(), box(18, 5600, 9400)});
        const PanelLines p = panel(page);
        for (QStringView line : p.lines)
            all.push_back({line.toString(), box(12, p.kind == 4 ? 1200 : 600, kPanelRight)});
    }
    all.push_back({kEarlierLesson.toString(), box(12, 100, kTextRight)});
    all.push_back({kPanelHeading.toString(), box(18, 600, kPanelRight)});
    all.push_back({kPanelLead.toString() + QStringLiteral("\u00d815g6"), box(12, 600, kPanelRight)});
    all.push_back({kPanelGrade.toString(), box(12, 600, kPanelRight)});
    for (int selector : {1, 2})
        for (const ExampleLine& line : lookupExample(selector))
            all.push_back({line.text.toString() + line.blue.toString(),
                box(12, line.atColumn ? column(kExampleColumn, 12) : kBoxText, kScreenRight)});
    for (const SummaryLine& line : summaryLines())
        all.push_back({line.text.toString(), box(12, 100, kScreenRight)});
}

} // namespace

std::vector<ui::PrintedText> fitLessonPrintedTexts()
{
    using namespace fitconcepts;
    std::vector<ui::PrintedText> all;
    addLines(all, pageText(0), kScreenRight);
    for (int page = 1; page <= kLastContentPage; ++page) {
        addLines(all, pageText(page), kTextRight);
        addLines(all, pageTextAfter(page), kTextRight);
        const Stacked s = stacked(page);
        if (!s.lead.isEmpty()) {
            all.push_back({s.lead.toString() + s.size.toString(), box(12, 100, s.x)});
            for (QStringView deviation : {s.upper, s.lower})
                all.push_back({deviation.toString(), box(8, s.x + (s.upperSign.isEmpty() ? 0 : 150), kTextRight)});
        }
    }
    for (auto pieces : {toleranceRule(), toleranceExample(), firstDesignationLine(), generalDesignationLine()})
        addPieces(all, pieces);
    for (const RuleRow& row : ruleRows()) {
        const Piece pieces[] = {{row.size, 0}, {row.largest, 0}, {row.smallest, 0}, {kRuleTolerance, 0}};
        addPieces(all, pieces);
    }
    all.push_back({kPage7Lead.toString() + kPage7Announce.toString(), box(12, 100, kTextRight)});
    for (QStringView heading : {kClearanceHeading, kInterferenceHeading, kTransitionHeading})
        all.push_back({heading.toString(), box(12, 100, kTextRight)});
    for (const Definition& d : definitions())
        all.push_back({d.term.toString() + d.definition.toString(), box(12, 100, kScreenRight)});
    for (QStringView line : {kToleranceNote.first, kToleranceNote.second})
        all.push_back({line.toString(), box(12, 7200, kScreenRight)});
    for (QStringView line : {kGeneralToleranceNote.first, kGeneralToleranceNote.second})
        all.push_back({line.toString(), box(12, 7060, kScreenRight)});
    all.push_back({kLastTerm.toString(), box(12, 100, column(23, 12))});
    for (QStringView line : {kLastDefinition1, kLastDefinition2})
        all.push_back({line.toString(), box(12, column(23, 12), kScreenRight)});
    addIsoTexts(all);
    return all;
}

} // namespace lessons
