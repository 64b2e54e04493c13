/*
 * Keeps the main menu's help texts in static tables and gives them out as spans, so they live for
 * the whole program and callers only read them.
 */
#include "menus/menu_texts.h"

namespace menus::texts {

namespace {

// The fields are row, line, x and text. Within a row both lines share their x columns so the
// entries line up; row 3, for example, uses 3900, 5300 and 7100 on each line. Row 2 has three
// entries on its first line and two on its second. mainMenuHelpPanel uses row as an index into its
// six rows and reads line only as 0 or not.
constexpr TopicEntry kTopicEntries[] {
    {0, 0, 3900, u"- Beitelvormen."},
    {0, 0, 6200, u"- Snijsnelheid."},
    {0, 1, 3900, u"- Beitelmaterialen."},
    {0, 1, 6200, u"- Toerentallen."},

    {1, 0, 3900, u"- Benamingen."},
    {1, 0, 6200, u"- Snijsnelheid."},
    {1, 1, 3900, u"- Freesmaterialen."},
    {1, 1, 6200, u"- Toerentallen."},

    {2, 0, 3900, u"- Soorten boren."},
    {2, 0, 6200, u"- Snijsnelheid."},
    {2, 0, 7900, u"- Toerental."},
    {2, 1, 3900, u"- Boormaterialen."},
    {2, 1, 6200, u"- Boormaat Ruimen/Tappen."},

    {3, 0, 3900, u"- Tappen."},
    {3, 0, 5300, u"- Tekenen."},
    {3, 0, 7100, u"- Tabellen."},
    {3, 1, 3900, u"- Snijden."},
    {3, 1, 5300, u"- Afmetingen."},
    {3, 1, 7100, u"- Soorten."},

    {4, 0, 3900, u"- Voorkeuren."},
    {4, 0, 5700, u"- Grensmaten."},
    {4, 0, 7700, u"- Tabellen."},
    {4, 1, 3900, u"- ISO Passingtabellen."},
    {4, 1, 6400, u"- ISO Grensmaatbepaling."},

    {5, 0, 3900, u"- Overzicht van de tot nu toe behaalde cijfers."},
};

// These lines make up the message of the main menu's second Help press, joined in this order.
constexpr QStringView kMarksLegend[] {
    u"Op het scherm wordt aangegeven wat je moet doen.",
    u"Je moet klikken op de knop waarnaast een groen V-tje",
    u"staat. De andere knoppen hebben een rood kruisje of",
    u"een blauw V-tje.",
    u"",
    u"Groen V-tje    - Geeft aan waar je moet beginnen.",
    u"Rood kruisje   - Deze lessen zijn nog niet aan de beurt.",
    u"Blauw V-tje    - Deze lessen heb je al gedaan.",
    u"Geel  V-tje    - Tabellen of informatie die besproken is.",
};

} // namespace

// The array converts to a span over all its entries.
std::span<const TopicEntry> topicEntries() { return kTopicEntries; }

std::span<const QStringView> marksLegendLines() { return kMarksLegend; }

} // namespace menus::texts
