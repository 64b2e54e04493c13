#include "menus/catalogue.h"

#include <algorithm>
#include <array>

namespace menus {

namespace {

using S = Screen;
using U = SetUp;
constexpr RowKind Ch = RowKind::Chapter;
constexpr RowKind Fo = RowKind::Follower;
using T = state::QuizTopic;

// subject, button, caption, top, code, screen, set-up, kind, topic, description
constexpr std::array<LessonEntry, 30> kCatalogue {{
    {1, 1, u"Soorten BEITELS.", 1200, 1, S::Lesson, U::TurningToolPanels, Ch, T::TurningTools,
        {3900, 1270, u"Mes- Vlak- of Steekbeit. Snelst. of Hardmet.", {}}},
    {1, 3, u"Bijzondere Beitelvormen", 1800, 2, S::Machining, U::PicturePage, Fo, T::TurningTools,
        {3900, 1890, u"- Binnendraaibeitels", u"- Schroefdraadbeitels."}},
    {1, 4, u"Snijsnelheid Theorie", 2800, 1, S::Speed, U::CuttingSpeedChapter, Ch, T::CuttingSpeed,
        {3900, 2890, u"- Wat is snijsnelheid?", u"- Wat doe je er mee?"}},
    {1, 5, u"Snijsnelheid Bepalen", 3400, 2, S::Speed, U::SpeedTables, Fo, T::CuttingSpeed,
        {3900, 3480, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {1, 6, u"Toerental Vdn. Theorie.", 4400, 3, S::Speed, U::VdnChapter, Ch, T::VdnDiagram,
        {3900, 4490, u"Leren werken met het Vdn-diagram.", {}}},
    {1, 9, u"Vdn. Diagram.", 5000, 4, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5090, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {2, 1, u"Soorten FREZEN.", 1200, 3, S::Lesson, U::MillingCutterPanels, Ch, T::Milling,
        {3800, 1270, u"Vinger- en spiebaanfrez. Snelst. of Hardmet.", {}}},
    {2, 3, u"Bijzondere FREZEN.", 1800, 4, S::Machining, U::PicturePage, Fo, T::Milling,
        {3800, 1890, u"- Mantelfrezen - Vingerfrees - Spiebaanfrees.", {}}},
    {2, 4, u"Mee/Tegenlopend frezen.", 2800, 5, S::Machining, U::ClimbMilling, Fo, T::Milling,
        {3800, 2890, u"Plaats van de frees en het werkstuk.", {}}},
    {2, 5, u"Snijsnelheid Bepalen", 3800, 2, S::Speed, U::SpeedTables, Fo, T::CuttingSpeed,
        {3800, 3890, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {2, 9, u"Vdn. Diagram.", 4800, 4, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3800, 4890, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {3, 1, u"Soorten BOREN.", 1000, 1, S::Lesson, U::DrillReamerPictures, Ch, T::Drilling,
        {3900, 1100, u"Center- Verzink- Trappen- en Penboor.", {}}},
    {3, 2, u"snijsnelheid BOREN.", 1600, 5, S::Speed, U::SpeedTablesWithoutScroll, Fo, T::CuttingSpeed,
        {3900, 1700, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {3, 3, u"Soorten RUIMERS.", 2600, 2, S::Lesson, U::DrillReamerPictures, Ch, T::Reaming,
        {3900, 2700, u"Hand- en Machineruimer, Verstelbare ruimer.", {}}},
    {3, 4, u"Snijsnelheid RUIMEN.", 3200, 6, S::Speed, U::SpeedTablesWithoutScroll, Fo, T::CuttingSpeed,
        {3900, 3300, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {3, 5, u"BOORMAAT voor RUIMEN.", 3800, 7, S::Speed, U::ReamingDrillTable, Fo, T::Reaming,
        {3900, 3900, u"Tabel met de voorboormaten voor ruimen.", {}}},
    {3, 6, u"BOORMAAT TAPPEN.", 4800, 8, S::Tables, U::TablesForm, Fo, T::Drilling,
        {3900, 4900, u"Tabel met de voorboormaten voor tappen.", {}}},
    {3, 9, u"Vdn. Diagram.", 5400, 4, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5500, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {4, 1, u"Soorten SCHROEFDRAAD", 1000, 1, S::Lesson, U::ThreadTextPages, Ch, T::Threads,
        {3900, 1100, u"Bewegings- en Bevestigingsschroefdraad.", {}}},
    {4, 2, u"BEVESTIGINGS-artikelen", 1600, 2, S::Lesson, U::ThreadTextPages, Ch, T::Fasteners,
        {3900, 1700, u"Zeskantbouten en Cilinderkopschroeven.", {}}},
    {4, 3, u"TAPPEN en SNIJDEN", 2600, 3, S::Lesson, U::ThreadTextPages, Ch, T::TappingDieCutting,
        {3900, 2700, u"Schroefdraad maken in een gat of op een as.", {}}},
    {4, 4, u"Snijsnelheid TAPPEN", 3200, 10, S::Speed, U::SpeedTablesWithoutScroll, Fo, T::TappingDieCutting,
        {3900, 3300, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {4, 5, u"BOORMAAT voor TAPPEN", 3800, 8, S::Tables, U::TablesForm, Fo, T::TappingDieCutting,
        {3900, 3900, u"Tabel met de voorboormaten voor tappen.", {}}},
    {4, 6, u"TABELLEN schroefdraad", 4800, 9, S::Tables, U::TablesForm, Fo, T::Threads,
        {3900, 4900, u"Metrische- en Trapeziumschroefdraad.", {}}},
    {4, 9, u"Vdn. Diagram.", 5400, 4, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5500, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {5, 1, u"MAAT begrippen.", 1200, 14, S::Lesson, U::FitTextPages, Ch, T::FitConcepts,
        {3800, 1270, u"Grensmaten Tolerantie Soorten passingen.", {}}},
    {5, 3, u"ISO-Passingstelsel.", 1800, 13, S::Lesson, U::FitTextPages, Ch, T::IsoFits,
        {3800, 1890, u"Bepaling van grensmaten volgens ISO-pass.", {}}},
    {5, 4, u"Voorkeuren Passingen.", 2800, 12, S::Tables, U::TablesForm, Fo, T::IsoFits,
        {3800, 2890, u"Welke passing waar/wanneer toe te passen.", {}}},
    {5, 5, u"Bepaling Grensmaten.", 3800, 11, S::Tables, U::TablesForm, Fo, T::IsoFits,
        {3800, 3890, u"Bepaling Grensmaten Tolerantie en Speling.", {}}},
    {5, 9, u"Passing Tabellen.", 4800, 15, S::Lesson, U::FitTables, Fo, T::IsoFits,
        {3800, 4890, u"Tabellen met ISO-grensmaatafwijkingen.", {}}},
}};

constexpr std::array<Subject, 5> kSubjects {{
    {1, u"Hoofddraaien", u"Draaien", u"D R A A I E N.  ", false},
    {2, u"hoofdfrezen", u"Frezen", u"F R E Z E N.  ", false},
    {3, u"hoofdboren", u"Boren en Ruimen", u"B O R E N  en  R U I M E N.  ", false},
    {4, u"hoofdschroefdraad", u"Schroefdraad", u"S C H R O E F D R A A D.    ", false},
    {5, u"hoofdpassingen", u"Passingen", u"I S O - P A S S I N G S T E L S E L  ", true},
}};

constexpr std::array<MainMenuRow, kMainMenuRowCount> kMainMenuRows {{
    {u"Hoofddraaien", u"Draaien", 1, 1, 3},
    {u"hoofdfrezen", u"Frezen", 2, 4, 4},
    {u"hoofdboren", u"Boren en Ruimen", 3, 5, 6},
    {u"hoofdschroefdraad", u"Schroefdraad", 4, 7, 9},
    {u"hoofdpassingen", u"Passingen", 5, 10, 11},
    {u"hoorfdruwheid", u"Behaalde Cijfers", 0, 0, -1},
}};

// The order in which a subject sets its lesson buttons.
constexpr std::array<int, 7> kUsualOrder {1, 2, 3, 4, 5, 6, 9};
constexpr std::array<int, 7> kSixLastOrder {1, 2, 3, 4, 5, 9, 6};

struct FixedButton {
    int button;
    QStringView caption;
    int left;
    int top;
};
constexpr std::array<FixedButton, 2> kFooterButtons {{
    {7, u"Help", 6960, 6500},
    {8, u"Hoofdmenu", 7920, 6500},
}};

} // namespace

std::span<const LessonEntry> lessonCatalogue() { return kCatalogue; }

std::vector<LessonEntry> lessonsOf(int subject)
{
    std::vector<LessonEntry> rows;
    std::copy_if(kCatalogue.begin(), kCatalogue.end(), std::back_inserter(rows),
        [subject](const LessonEntry& e) { return e.subject == subject; });
    return rows;
}

std::span<const Subject> subjects() { return kSubjects; }

const Subject* subject(int number)
{
    if (number < 1 || number > static_cast<int>(kSubjects.size()))
        return nullptr;
    return &kSubjects[number - 1];
}

std::span<const MainMenuRow> mainMenuRows() { return kMainMenuRows; }

std::vector<ButtonSetting> subMenuLayout(int subject)
{
    std::vector<ButtonSetting> settings;
    if (!menus::subject(subject))
        return settings;
    const auto rows = lessonsOf(subject);
    const auto& order = (subject == 2 || subject == 5) ? kSixLastOrder : kUsualOrder;
    for (int button : order) {
        auto row
            = std::find_if(rows.begin(), rows.end(), [button](const LessonEntry& e) { return e.button == button; });
        if (row == rows.end())
            settings.push_back({button, false, false, {}, 0, 0});
        else
            settings.push_back({button, true, true, row->caption, kLessonButtonLeft, row->top});
    }
    for (const auto& b : kFooterButtons)
        settings.push_back({b.button, true, true, b.caption, b.left, b.top});
    return settings;
}

ButtonFrame subMenuButtonFrame(int button)
{
    switch (button) {
    case 7:
        return {975, 375, 6};
    case 8:
        return {1455, 375, 7};
    case 9:
        return {2535, 495, 8};
    default:
        return {2500, 495, button - 1};
    }
}

} // namespace menus
