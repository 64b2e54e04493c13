#pragma once
// The outline rows the program comes with, measured when it is built: the
// glyph of every printable character of its code page (Windows-1252, the
// student file's) in each of its faces, at each pixel size its texts and
// controls take at zoom 1, the only zoom whose placement asks for them.
// The first start on a computer then reads them (ui/glyph_rows_store.h)
// instead of filling each outline once more.
#include <QString>

#include <vector>

namespace ui {

// The pixel sizes measured.
std::vector<int> shippedRowSizes();

// Measures the rows of every face at every size into `folder`, one file
// per face and size in its glyph-rows folder, which is written anew
// (GlyphRowsStore::writeShipped). False, with the reason on standard
// error, where a face cannot be read from its own file or its rows cannot
// be written.
bool writeShippedRows(const QString& folder);

} // namespace ui
