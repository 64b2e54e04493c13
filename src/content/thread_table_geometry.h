#pragma once
// The grid of the metric thread table, in twips. The table's drawing, the
// threads chapter's look-up marks and the pointing exercise's click check
// all identify a cell by these bands.
#include <array>

namespace content::thread_table {

// Column edges: designation, pitch, d = D, d1, D1, d2 = D2. The grid's
// horizontal lines run from kLeft to kRight; the vertical lines are the
// inner edges only.
inline constexpr double kLeft = 5040;
inline constexpr double kRight = 9630;
inline constexpr std::array<double, 7> kColumnEdges {kLeft, 6160, 6750, 7340, 8070, 8800, kRight};
inline constexpr int kColumns = 6;
enum Column { Designation = 0, Pitch, Outer, BoltCore, NutCore, Flank };

// The header row lies between these lines; data row k (0 for M 3 to 12 for
// M 42) below it, kRowHeight high.
inline constexpr double kHeaderTop = 540;
inline constexpr double kHeaderBottom = 1290;
inline constexpr double kRowHeight = 285;
inline constexpr int kRows = 13;
inline constexpr double kGridBottom = kHeaderBottom + kRows * kRowHeight; // 4995

constexpr double rowTop(int k) { return kHeaderBottom + kRowHeight * k; }
constexpr double rowBottom(int k) { return rowTop(k + 1); }
constexpr double columnLeft(int c) { return kColumnEdges[c]; }
constexpr double columnRight(int c) { return kColumnEdges[c + 1]; }

// The grey field the table is drawn in.
inline constexpr double kFieldLeft = 5040;
inline constexpr double kFieldRight = 9600;
inline constexpr double kFieldBottom = 5040;

} // namespace content::thread_table
