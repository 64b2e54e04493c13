#include "quiz/figure_texts.h"

namespace quiz::figure_texts {

namespace {

// A strength ends in "N/mm"; its raised "2" is 8 points beside the
// 12-point line, as on the cutting-speed lesson's pages, and the stop follows.
constexpr content::ExplanationLine kSpeedData[5][3] = {
    {u"Brons.", u"Hardmetalen beitel.", u"Voordraaien."},
    {{u"Staal 680 N/mm", 8, u"."}, u"Snelstalen beitel.", u"Nadraaien."},
    {{u"Gietstaal 600 N/mm", 8, u"."}, u"Hardmetalen beitel.", u"Voordraaien."},
    {u"Aluminium.", u"Hardmetalen beitel.", u"Voordraaien."},
    {u"S235.", u"Snelstalen beitel.", u"Voordraaien."},
};

constexpr QStringView kIsoLines[4][2] = {
    {u"Bepaal de grootste en kleinste", u"grensmaat van 25N6."},
    {u"Bepaal de grootste en kleinste", u"grensmaat van 30H7."},
    {u"Bepaal de grootste en kleinste", u"grensmaat van 25\u00B10,02."},
    {u"Bepaal de grootste en kleinste", u"grensmaat van 120J6."},
};

constexpr QStringView kVdnData[4][2] = {
    {u"Diameter = 60 mm", u"Snijsnelheid = 20 m/min"},
    {u"Diameter = 25 mm", u"Snijsnelheid = 100 m/min"},
    {u"Diameter = 22 mm", u"Snijsnelheid = 15 m/min"},
    {u"Diameter = 30 mm", u"Snijsnelheid = 55 m/min"},
};

// Row `index` of a table; the first row for an index outside it.
template <typename Text, std::size_t M, std::size_t N> std::span<const Text, N> row(const Text (&rows)[M][N], int index)
{
    return std::span<const Text, N>(rows[index < 0 || index >= int(M) ? 0 : index], N);
}

} // namespace

std::span<const content::ExplanationLine, 3> speedData(int question) { return row(kSpeedData, question - 6); }
std::span<const QStringView, 2> isoLines(int question) { return row(kIsoLines, question - 7); }
std::span<const QStringView, 2> vdnData(int question) { return row(kVdnData, question - 7); }

std::vector<ui::PrintedText> printedTexts()
{
    // The right-hand panel: from x 5200 (speed and ISO) or 6500 (Vdn) to the
    // screen's edge at 9600; the speed data from x 6700.
    constexpr ui::PrintBox kTableText {u"MS Sans Serif", 12, true, 9600 - 5200};
    constexpr ui::PrintBox kSpeedDataText {u"MS Sans Serif", 12, true, 9600 - 6700};
    constexpr ui::PrintBox kVdnText {u"MS Sans Serif", 12, true, 9600 - 6500};
    constexpr ui::PrintBox kSketchFigure {u"MS Sans Serif", 10, true, 4000 - 3210};
    std::vector<ui::PrintedText> all;
    for (QStringView t : kSpeedLines)
        all.push_back({t.toString(), kTableText});
    all.push_back({kSpeedDataLabel.toString(), ui::PrintBox {u"MS Sans Serif", 12, true, 6700 - 5200}});
    // A raised "2" measured at the line's size: a little more room than it takes.
    for (const auto& data : kSpeedData)
        for (const content::ExplanationLine& t : data)
            all.push_back({t.text.toString() + (t.raisedSize ? u'2' + t.after.toString() : QString()), kSpeedDataText});
    for (const auto& lines : kIsoLines)
        for (QStringView t : lines)
            all.push_back({t.toString(), kTableText});
    for (QStringView t : kVdnLines)
        all.push_back({t.toString(), kVdnText});
    for (const auto& data : kVdnData)
        for (QStringView t : data)
            all.push_back({t.toString(), kVdnText});
    for (QStringView t : {kSketch40, kSketch10, kSketch30})
        all.push_back({t.toString(), kSketchFigure});
    return all;
}

} // namespace quiz::figure_texts
