#pragma once
#include <QString>

namespace platform {

// The folder that holds Afbeeldingen and, in a build, Data: beside the
// executable, or a folder a test names.
class ProgramFolder {
public:
    static QString path();
    static void setForTesting(const QString& dir); // "" goes back to the real one
    static QString pictureFolder(); // path()/Afbeeldingen
    // Whether the program runs where it was built: CMake's cache lies in its
    // folder. An installed program's folder never holds it.
    static bool isBuildFolder();
    // Where each user keeps Data when the program folder holds none:
    // ~/.local/share/korvanex/Data (or under $XDG_DATA_HOME). With a test's
    // folder it is home/<user id>/.local/share/korvanex/Data inside that
    // folder, so a test never reaches a real home and two accounts of one
    // test each have their own.
    static QString userDataFolder();
};

} // namespace platform
