#include "content/iso286_texts.h"

#include <array>

namespace content {

namespace {

// In the order of FitText. The kinds carry blanks so that a shorter kind
// covers a longer one printed before it.
constexpr std::array<const char16_t*, 7> kFitTexts {{
    u"geen",
    u"niet gedefinieerd in ISO 286",
    u"Los     ",
    u"Overgang",
    u"Vast    ",
    u"%1 bij %2 mm",
    u"%1 en %2 bij %3 mm",
}};

} // namespace

QString fitText(FitText which) { return QString::fromUtf16(kFitTexts[static_cast<std::size_t>(which)]); }

} // namespace content
