#pragma once
// The words of the merge's folder chooser. The chooser is the toolkit's own
// dialog, so the title is the only text the program gives it.
#include <QStringView>

namespace platform::texts {

// The chooser's window title; it names the file that the merge looks for
// (platform::mergeFileName).
inline constexpr QStringView kMergeFolderChooserTitle = u"Kies de map met het bestand mechdata.dat";

} // namespace platform::texts
