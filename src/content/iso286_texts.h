#pragma once
// The words and messages of the fit calculator.
#include <QString>

namespace content {

enum class FitText {
    NoValue, // in place of a number that ISO 286 does not define
    NotDefined, // second line of the note in the picture frame
    KindClearance,
    KindTransition,
    KindInterference,
    OneClassAtSize, // %1 class, %2 size in mm
    TwoClassesAtSize, // %1 hole class, %2 shaft class, %3 size in mm
};

QString fitText(FitText which);

} // namespace content
