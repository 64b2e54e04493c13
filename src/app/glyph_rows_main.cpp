// Measures the outline rows the program comes with (ui/glyph_rows_seed.h)
// into the folder named on the command line: the build runs it into the
// program folder.
#include "ui/glyph_rows_seed.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvanex_glyph_rows FOLDER\n");
        return 2;
    }
    return ui::writeShippedRows(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
