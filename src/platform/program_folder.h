#pragma once
#include <QString>

namespace platform {

// The folder that holds Data and Afbeeldingen: beside the executable, or a
// folder a test names.
class ProgramFolder {
public:
    static QString path();
    static void setForTesting(const QString& dir); // "" goes back to the real one
    static QString pictureFolder();                 // path()/Afbeeldingen
};

} // namespace platform
