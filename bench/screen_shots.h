#pragma once

namespace bench {

// --shots FOLDER [WxH]: the screens the benchmark measures, page by page,
// and the teacher menu, the login screen with a class's names, the main
// menu and a quiz's review, each saved as the display shows it, so that a
// change of the drawing can be looked at, enlarged, beside an older build.
int screenShots(int argc, char** argv);

} // namespace bench
