#pragma once
// What a pupil or the teacher waits for the first time a screen is shown: the
// click that opens a heavy screen at zoom 1 until it is drawn, each in a
// process of its own so that nothing of the screen is placed or kept yet;
// a long line placed; and the memory held at rest after five tours of the
// screens. Each mode prints its rows; the parent pairs them with a
// reference build's, where one is given.
namespace bench {

int firstPaintTimes(int argc, char** argv); // --first-paint NAME
int longLineTimes(int argc, char** argv); // --long-line
int memoryAfterTours(int argc, char** argv); // --memory-tours WxH

// The names --first-paint takes, one process each.
const char* const* firstPaintScreens();

} // namespace bench
