#include "content/page_table_data.h"

namespace content {

namespace {

// Tap drills after ISO 2306: no row for M5, M4 is followed by M6.
constexpr std::array<PageTapDrillRow, 8> kTapDrill {{
    {u"M3", u"2,5"},
    {u"M4", u"3,3"},
    {u"M6", u"5,0"},
    {u"M8", u"6,8"},
    {u"M10", u"8,5"},
    {u"M12", u"10,2"},
    {u"M14", u"12"},
    {u"M16", u"14"},
}};

// Socket-head cap screws after ISO 4762: the key size s of the socket, e
// across the socket's corners, head height k = d, thread length b = 2d + 12.
// e is s / cos 30 degrees cut off, never rounded up past what the hexagon
// measures; M3, M4 and M6 need a second decimal to stay above the norm's e min.
constexpr std::array<BoltRow, 6> kSocketScrews {{
    {u"M3", u"5 - 30", u"2,5", u"2,88", u"3", u"-", u"18", {6, 17, 26, 32, 38, 43, 48}},
    {u"M4", u"6 - 40", u"3", u"3,46", u"4", u"-", u"20", {6, 17, 26, 32, 38, 43, 48}},
    {u"M5", u"8 - 50", u"4", u"4,6", u"5", u"-", u"22", {6, 17, 26, 32, 38, 43, 48}},
    {u"M6", u"10 - 60", u"5", u"5,77", u"6", u"-", u"24", {6, 16, 26, 32, 38, 43, 48}},
    {u"M8", u"12 - 80", u"6", u"6,9", u"8", u"-", u"28", {6, 16, 26, 32, 38, 43, 48}},
    {u"M10", u"16 - 100", u"8", u"9,2", u"10", u"-", u"32", {6, 16, 26, 32, 37, 43, 48}},
}};

// Hexagon bolts after DIN 931 with the nut height m of DIN 934; thread
// length b = 2d + 6.
constexpr std::array<BoltRow, 6> kHexBolts {{
    {u"M5", u"16 - 50", u"8", u"9,2", u"3,5", u"4", u"16", {6, 16, 27, 32, 37, 43, 48}},
    {u"M6", u"16 - 140", u"10", u"11,5", u"4", u"5", u"18", {6, 16, 26, 31, 37, 43, 48}},
    {u"M8", u"16 - 140", u"13", u"15", u"5,5", u"6,5", u"22", {6, 16, 26, 31, 37, 43, 48}},
    {u"M10", u"16 - 200", u"17", u"19,6", u"7", u"8", u"26", {6, 16, 26, 31, 37, 43, 48}},
    {u"M12", u"20 - 200", u"19", u"21,9", u"8", u"10", u"30", {6, 16, 26, 31, 37, 42, 48}},
    {u"M16", u"25 - 200", u"24", u"27,7", u"10", u"13", u"38", {6, 16, 26, 31, 37, 42, 48}},
}};

// Trapezoidal threads after ISO 2904 (the design profile of ISO 2901):
// D1 = d - p, d1 = d - p - 2ac, D = d + 2ac, d2 = d - p/2, with the
// clearance ac 0,25 mm for pitches up to 5 and 0,5 mm above.
constexpr std::array<TrapezoidalRow, 13> kTrapezoidal {{
    {u"Tr 10 x 2", u"2", u"10", u"7,5", u"10,5", u"8", u"9"},
    {u"Tr 12 x 3", u"3", u"12", u"8,5", u"12,5", u"9", u"10,5"},
    {u"Tr 16 x 2", u"2", u"16", u"13,5", u"16,5", u"14", u"15"},
    {u"Tr 16 x 4", u"4", u"16", u"11,5", u"16,5", u"12", u"14"},
    {u"Tr 20 x 2", u"2", u"20", u"17,5", u"20,5", u"18", u"19"},
    {u"Tr 20 x 4", u"4", u"20", u"15,5", u"20,5", u"16", u"18"},
    {u"Tr 24 x 3", u"3", u"24", u"20,5", u"24,5", u"21", u"22,5"},
    {u"Tr 24 x 5", u"5", u"24", u"18,5", u"24,5", u"19", u"21,5"},
    {u"Tr 28 x 3", u"3", u"28", u"24,5", u"28,5", u"25", u"26,5"},
    {u"Tr 28 x 5", u"5", u"28", u"22,5", u"28,5", u"23", u"25,5"},
    {u"Tr 36 x 3", u"3", u"36", u"32,5", u"36,5", u"33", u"34,5"},
    {u"Tr 36 x 6", u"6", u"36", u"29", u"37", u"30", u"33"},
    {u"Tr 40 x 7", u"7", u"40", u"32", u"41", u"33", u"36,5"},
}};

// ISO metric coarse threads after ISO 724, to two decimals.
constexpr std::array<MetricRow, 13> kMetric {{
    {u"M 3", u"0,5", u"3", u"2,39", u"2,46", u"2,68"},
    {u"M 4", u"0,7", u"4", u"3,14", u"3,24", u"3,55"},
    {u"M 5", u"0,8", u"5", u"4,02", u"4,13", u"4,48"},
    {u"M 6", u"1", u"6", u"4,77", u"4,92", u"5,35"},
    {u"M 8", u"1,25", u"8", u"6,47", u"6,65", u"7,19"},
    {u"M 10", u"1,5", u"10", u"8,16", u"8,38", u"9,03"},
    {u"M 12", u"1,75", u"12", u"9,85", u"10,11", u"10,86"},
    {u"M 16", u"2", u"16", u"13,55", u"13,84", u"14,70"},
    {u"M 20", u"2,5", u"20", u"16,93", u"17,29", u"18,38"},
    {u"M 24", u"3", u"24", u"20,32", u"20,75", u"22,05"},
    {u"M 30", u"3,5", u"30", u"25,71", u"26,21", u"27,73"},
    {u"M 36", u"4", u"36", u"31,09", u"31,67", u"33,40"},
    {u"M 42", u"4,5", u"42", u"36,48", u"37,13", u"39,08"},
}};

// ISO 286-2 limit deviations, hole-basis fits: H7 and the shafts
// d9 g6 j6 k6 n6 p6 s6.
constexpr std::array<IsoRow, kIsoRows> kShafts {{
    {u"3", u"6", {u"+12", u"0"},
        {{{u"-30", u"-60"}, {u"-4", u"-12"}, {u"+6", u"-2"}, {u"+9", u"+1"}, {u"+16", u"+8"}, {u"+20", u"+12"},
            {u"+27", u"+19"}}}},
    {u"6", u"10", {u"+15", u"0"},
        {{{u"-40", u"-76"}, {u"-5", u"-14"}, {u"+7", u"-2"}, {u"+10", u"+1"}, {u"+19", u"+10"}, {u"+24", u"+15"},
            {u"+32", u"+23"}}}},
    {u"10", u"18", {u"+18", u"0"},
        {{{u"-50", u"-93"}, {u"-6", u"-17"}, {u"+8", u"-3"}, {u"+12", u"+1"}, {u"+23", u"+12"}, {u"+29", u"+18"},
            {u"+39", u"+28"}}}},
    {u"18", u"30", {u"+21", u"0"},
        {{{u"-65", u"-117"}, {u"-7", u"-20"}, {u"+9", u"-4"}, {u"+15", u"+2"}, {u"+28", u"+15"}, {u"+35", u"+22"},
            {u"+48", u"+35"}}}},
    {u"30", u"50", {u"+25", u"0"},
        {{{u"-80", u"-142"}, {u"-9", u"-25"}, {u"+11", u"-5"}, {u"+18", u"+2"}, {u"+33", u"+17"}, {u"+42", u"+26"},
            {u"+59", u"+43"}}}},
    {u"50", u"65", {u"+30", u"0"},
        {{{u"-100", u"-174"}, {u"-10", u"-29"}, {u"+12", u"-7"}, {u"+21", u"+2"}, {u"+39", u"+20"}, {u"+51", u"+32"},
            {u"+72", u"+53"}}}},
    {u"65", u"80", {u"+30", u"0"},
        {{{u"-100", u"-174"}, {u"-10", u"-29"}, {u"+12", u"-7"}, {u"+21", u"+2"}, {u"+39", u"+20"}, {u"+51", u"+32"},
            {u"+78", u"+59"}}}},
    {u"80", u"100", {u"+35", u"0"},
        {{{u"-120", u"-207"}, {u"-12", u"-34"}, {u"+13", u"-9"}, {u"+25", u"+3"}, {u"+45", u"+23"}, {u"+59", u"+37"},
            {u"+93", u"+71"}}}},
    {u"100", u"120", {u"+35", u"0"},
        {{{u"-120", u"-207"}, {u"-12", u"-34"}, {u"+13", u"-9"}, {u"+25", u"+3"}, {u"+45", u"+23"}, {u"+59", u"+37"},
            {u"+101", u"+79"}}}},
    {u"120", u"140", {u"+40", u"0"},
        {{{u"-145", u"-245"}, {u"-14", u"-39"}, {u"+14", u"-11"}, {u"+28", u"+3"}, {u"+52", u"+27"}, {u"+68", u"+43"},
            {u"+117", u"+92"}}}},
}};

// ISO 286-2 limit deviations, shaft-basis fits: h6 and the holes
// D9 H7 J6 K6 N6 P6 S6.
constexpr std::array<IsoRow, kIsoRows> kHoles {{
    {u"3", u"6", {u"0", u"-8"},
        {{{u"+60", u"+30"}, {u"+12", u"0"}, {u"+5", u"-3"}, {u"+2", u"-6"}, {u"-5", u"-13"}, {u"-9", u"-17"},
            {u"-16", u"-24"}}}},
    {u"6", u"10", {u"0", u"-9"},
        {{{u"+76", u"+40"}, {u"+15", u"0"}, {u"+5", u"-4"}, {u"+2", u"-7"}, {u"-7", u"-16"}, {u"-12", u"-21"},
            {u"-20", u"-29"}}}},
    {u"10", u"18", {u"0", u"-11"},
        {{{u"+93", u"+50"}, {u"+18", u"0"}, {u"+6", u"-5"}, {u"+2", u"-9"}, {u"-9", u"-20"}, {u"-15", u"-26"},
            {u"-25", u"-36"}}}},
    {u"18", u"30", {u"0", u"-13"},
        {{{u" +117", u"+65"}, {u"+21", u"0"}, {u"+8", u"-5"}, {u"+2", u"-11"}, {u"-11", u"-24"}, {u"-18", u"-31"},
            {u"-31", u"-44"}}}},
    {u"30", u"50", {u"0", u"-16"},
        {{{u" +142", u"+80"}, {u"+25", u"0"}, {u"+10", u"-6"}, {u"+3", u"-13"}, {u"-12", u"-28"}, {u"-21", u"-37"},
            {u"-38", u"-54"}}}},
    {u"50", u"65", {u"0", u"-19"},
        {{{u" +174", u" +100"}, {u"+30", u"0"}, {u"+13", u"-6"}, {u"+4", u"-15"}, {u"-14", u"-33"}, {u"-26", u"-45"},
            {u"-47", u"-66"}}}},
    {u"65", u"80", {u"0", u"-19"},
        {{{u" +174", u" +100"}, {u"+30", u"0"}, {u"+13", u"-6"}, {u"+4", u"-15"}, {u"-14", u"-33"}, {u"-26", u"-45"},
            {u"-53", u"-72"}}}},
    {u"80", u"100", {u"0", u"-22"},
        {{{u" +207", u" +120"}, {u"+35", u"0"}, {u"+16", u"-6"}, {u"+4", u"-18"}, {u"-16", u"-38"}, {u"-30", u"-52"},
            {u"-64", u"-86"}}}},
    {u"100", u"120", {u"0", u"-22"},
        {{{u" +207", u" +120"}, {u"+35", u"0"}, {u"+16", u"-6"}, {u"+4", u"-18"}, {u"-16", u"-38"}, {u"-30", u"-52"},
            {u"-72", u"-94"}}}},
    {u"120", u"140", {u"0", u"-25"},
        {{{u" +245", u" +145"}, {u"+40", u"0"}, {u"+18", u"-7"}, {u"+4", u"-21"}, {u"-20", u"-45"}, {u"-36", u"-61"},
            {u"-85", u"-110"}}}},
}};

constexpr std::array<QStringView, kIsoColumns> kShaftHeadings {u"d9", u"g6", u"j6", u"k6", u"n6", u"p6", u"s6"};
constexpr std::array<QStringView, kIsoColumns> kHoleHeadings {u"D9", u"H7", u"J6", u"K6", u"N6", u"P6", u"S6"};

} // namespace

std::span<const PageTapDrillRow> tapDrillRows() { return kTapDrill; }
std::span<const BoltRow> socketScrewRows() { return kSocketScrews; }
std::span<const BoltRow> hexBoltRows() { return kHexBolts; }
std::span<const TrapezoidalRow> trapezoidalRows() { return kTrapezoidal; }
std::span<const MetricRow> metricRows() { return kMetric; }

std::span<const IsoRow> isoRows(IsoHalf half) { return half == IsoHalf::Shafts ? kShafts : kHoles; }

QStringView isoBaseHeading(IsoHalf half) { return half == IsoHalf::Shafts ? u"H7" : u"h6"; }

std::span<const QStringView> isoFitHeadings(IsoHalf half)
{
    return half == IsoHalf::Shafts ? std::span<const QStringView>(kShaftHeadings) : kHoleHeadings;
}

} // namespace content
