#pragma once
// A group of the shared state; state/shared_state.h gathers them.
namespace state {

// The fit calculator of the reference tables screen: the fit it shows.
struct TablesState {
    int nominalSize = 0; // millimetres
    int holeLetter = 0; // from A = 1; 8 is "H"
    int holeGrade = 0; // IT grade
    int shaftLetter = 0; // from a = 1; 7 is "g"
    int shaftGrade = 0;
};

} // namespace state
