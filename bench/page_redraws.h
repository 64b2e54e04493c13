#pragma once
// The redraw of the heaviest page of every screen at zoom 1, 1.6 and 2.25,
// against a bare window's blit of the same size.
namespace bench {

int redrawTimes(int argc, char** argv);

} // namespace bench
