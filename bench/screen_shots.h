#pragma once

namespace bench {

// --shots FOLDER [WxH]: the screens the benchmark measures, page by page,
// the main menu, a quiz's review, the login screen with its classes and a
// class's names and the teacher menu, each saved as the display shows it, so
// that a change of the drawing can be looked at, enlarged, beside an older
// build.
int screenShots(int argc, char** argv);

} // namespace bench
