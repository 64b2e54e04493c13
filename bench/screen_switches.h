#pragma once
// The switches from one screen to another that pupils and the teacher make
// most, clicked as they click them on a display of 1920 by 1080: the time
// until every paint the click caused is done and the minor page faults it
// took, beside the repaint of the screen it leads to, measured in the same
// run.

namespace bench {

int switchTimes(int argc, char** argv);

} // namespace bench
