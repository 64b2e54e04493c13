#pragma once
// The pictures that belong to the program rather than its lessons: the start
// picture of the login screen, the program's emblem at the two sizes the
// login screen and the main menu show it, and the emblem as the icon of the
// desktop's menu entry. Drawn by the program itself; picgen writes the icon.
#include <QImage>

namespace ui {

constexpr int kStartPictureWidth = 640;
constexpr int kStartPictureHeight = 480;

// White, the name "Korvanex" large in dark blue across the upper half, the
// emblem at the lower right and the line asking for the left mouse button at
// the lower left. `scale` draws it larger for a large screen. The picture
// carries the text "brand" = "start" (the emblem: "emblem"), so a screen can
// draw it again at its device size.
QImage startPicture(double scale = 1.0);

// The emblem: a turning tool's tip taking a chip inside a cog outline, on
// white. Drawn at the requested size (143 x 91 for the main menu, 121 x 75 for
// the login screen) rather than scaled, so its lines stay crisp.
QImage emblemPicture(int width, int height);

// The icon of the desktop entry: the emblem, smooth, on a white tile with
// rounded corners in a transparent square of `size` pixels.
QImage emblemIcon(int size);

} // namespace ui
