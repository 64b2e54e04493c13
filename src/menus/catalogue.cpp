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
using Sb = state::Subject;
using C = state::ChapterId;

// subject, button, caption, top, chapter, screen, set-up, kind, topic, description
constexpr std::array<LessonEntry, 30> kCatalogue {{
    {Sb::Turning, 1, u"Soorten BEITELS.", 1200, C::TurningTools, S::Lesson, U::TurningToolPanels, Ch, T::TurningTools,
        {3900, 1270, u"Mes- Vlak- of Steekbeit. Snelst. of Hardmet.", {}}},
    {Sb::Turning, 3, u"Bijzondere Beitelvormen", 1800, C::SpecialTurningTools, S::Machining, U::PicturePage, Fo,
        T::TurningTools, {3900, 1890, u"- Binnendraaibeitels", u"- Schroefdraadbeitels."}},
    {Sb::Turning, 4, u"Snijsnelheid Theorie", 2800, C::CuttingSpeedLesson, S::Speed, U::CuttingSpeedChapter, Ch,
        T::CuttingSpeed, {3900, 2890, u"- Wat is snijsnelheid?", u"- Wat doe je er mee?"}},
    {Sb::Turning, 5, u"Snijsnelheid Bepalen", 3400, C::CuttingSpeedTable, S::Speed, U::SpeedTables, Fo, T::CuttingSpeed,
        {3900, 3480, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {Sb::Turning, 6, u"Toerental Vdn. Theorie.", 4400, C::VdnLesson, S::Speed, U::VdnChapter, Ch, T::VdnDiagram,
        {3900, 4490, u"Leren werken met het Vdn-diagram.", {}}},
    {Sb::Turning, 9, u"Vdn. Diagram.", 5000, C::VdnDiagram, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5090, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {Sb::Milling, 1, u"Soorten FREZEN.", 1200, C::Milling, S::Lesson, U::MillingCutterPanels, Ch, T::Milling,
        {3800, 1270, u"Vinger- en spiebaanfrez. Snelst. of Hardmet.", {}}},
    {Sb::Milling, 3, u"Bijzondere FREZEN.", 1800, C::SpecialMillingCutters, S::Machining, U::PicturePage, Fo,
        T::Milling, {3800, 1890, u"- Mantelfrezen - Vingerfrees - Spiebaanfrees.", {}}},
    {Sb::Milling, 4, u"Mee/Tegenlopend frezen.", 2800, C::ClimbMilling, S::Machining, U::ClimbMilling, Fo, T::Milling,
        {3800, 2890, u"Plaats van de frees en het werkstuk.", {}}},
    {Sb::Milling, 5, u"Snijsnelheid Bepalen", 3800, C::CuttingSpeedTable, S::Speed, U::SpeedTables, Fo, T::CuttingSpeed,
        {3800, 3890, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {Sb::Milling, 9, u"Vdn. Diagram.", 4800, C::VdnDiagram, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3800, 4890, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {Sb::DrillingReaming, 1, u"Soorten BOREN.", 1000, C::Drilling, S::Lesson, U::DrillReamerPictures, Ch, T::Drilling,
        {3900, 1100, u"Center- Verzink- Trappen- en Penboor.", {}}},
    {Sb::DrillingReaming, 2, u"snijsnelheid BOREN.", 1600, C::DrillingSpeedTable, S::Speed, U::SpeedTablesWithoutScroll,
        Fo, T::CuttingSpeed, {3900, 1700, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {Sb::DrillingReaming, 3, u"Soorten RUIMERS.", 2600, C::Reaming, S::Lesson, U::DrillReamerPictures, Ch, T::Reaming,
        {3900, 2700, u"Hand- en Machineruimer, Verstelbare ruimer.", {}}},
    {Sb::DrillingReaming, 4, u"Snijsnelheid RUIMEN.", 3200, C::ReamingSpeedTable, S::Speed, U::SpeedTablesWithoutScroll,
        Fo, T::CuttingSpeed, {3900, 3300, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {Sb::DrillingReaming, 5, u"BOORMAAT voor RUIMEN.", 3800, C::ReamingDrillSizes, S::Speed, U::ReamingDrillTable, Fo,
        T::Reaming, {3900, 3900, u"Tabel met de voorboormaten voor ruimen.", {}}},
    {Sb::DrillingReaming, 6, u"BOORMAAT TAPPEN.", 4800, C::TapDrillSizes, S::Tables, U::TablesForm, Fo, T::Drilling,
        {3900, 4900, u"Tabel met de voorboormaten voor tappen.", {}}},
    {Sb::DrillingReaming, 9, u"Vdn. Diagram.", 5400, C::VdnDiagram, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5500, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {Sb::Threads, 1, u"Soorten SCHROEFDRAAD", 1000, C::Threads, S::Lesson, U::ThreadTextPages, Ch, T::Threads,
        {3900, 1100, u"Bewegings- en Bevestigingsschroefdraad.", {}}},
    {Sb::Threads, 2, u"BEVESTIGINGS-artikelen", 1600, C::Fasteners, S::Lesson, U::ThreadTextPages, Ch, T::Fasteners,
        {3900, 1700, u"Zeskantbouten en Cilinderkopschroeven.", {}}},
    {Sb::Threads, 3, u"TAPPEN en SNIJDEN", 2600, C::TappingDieCutting, S::Lesson, U::ThreadTextPages, Ch,
        T::TappingDieCutting, {3900, 2700, u"Schroefdraad maken in een gat of op een as.", {}}},
    {Sb::Threads, 4, u"Snijsnelheid TAPPEN", 3200, C::TappingSpeedTable, S::Speed, U::SpeedTablesWithoutScroll, Fo,
        T::TappingDieCutting, {3900, 3300, u"Tabel voor het bepalen van snijsnelheid.", {}}},
    {Sb::Threads, 5, u"BOORMAAT voor TAPPEN", 3800, C::TapDrillSizes, S::Tables, U::TablesForm, Fo,
        T::TappingDieCutting, {3900, 3900, u"Tabel met de voorboormaten voor tappen.", {}}},
    {Sb::Threads, 6, u"TABELLEN schroefdraad", 4800, C::ThreadTables, S::Tables, U::TablesForm, Fo, T::Threads,
        {3900, 4900, u"Metrische- en Trapeziumschroefdraad.", {}}},
    {Sb::Threads, 9, u"Vdn. Diagram.", 5400, C::VdnDiagram, S::Speed, U::VdnDiagram, Fo, T::VdnDiagram,
        {3900, 5500, u"Het Vdn-diagram om een toerental te vinden.", {}}},

    {Sb::Fits, 1, u"MAAT begrippen.", 1200, C::FitConcepts, S::Lesson, U::FitTextPages, Ch, T::FitConcepts,
        {3800, 1270, u"Grensmaten Tolerantie Soorten passingen.", {}}},
    {Sb::Fits, 3, u"ISO-Passingstelsel.", 1800, C::IsoFits, S::Lesson, U::FitTextPages, Ch, T::IsoFits,
        {3800, 1890, u"Bepaling van grensmaten volgens ISO-pass.", {}}},
    {Sb::Fits, 4, u"Voorkeuren Passingen.", 2800, C::PreferredFits, S::Tables, U::TablesForm, Fo, T::IsoFits,
        {3800, 2890, u"Welke passing waar/wanneer toe te passen.", {}}},
    {Sb::Fits, 5, u"Bepaling Grensmaten.", 3800, C::FitCalculator, S::Tables, U::TablesForm, Fo, T::IsoFits,
        {3800, 3890, u"Bepaling Grensmaten Tolerantie en Speling.", {}}},
    {Sb::Fits, 9, u"Passing Tabellen.", 4800, C::IsoFitsTables, S::Lesson, U::FitTables, Fo, T::IsoFits,
        {3800, 4890, u"Tabellen met ISO-grensmaatafwijkingen.", {}}},
}};

// In the order of the main menu's rows.
constexpr std::array<Subject, 5> kSubjects {{
    {Sb::Turning, u"Hoofddraaien", u"Draaien", u"D R A A I E N.  ", false, false},
    {Sb::Milling, u"hoofdfrezen", u"Frezen", u"F R E Z E N.  ", false, true},
    {Sb::DrillingReaming, u"hoofdboren", u"Boren en Ruimen", u"B O R E N  en  R U I M E N.  ", false, false},
    {Sb::Threads, u"hoofdschroefdraad", u"Schroefdraad", u"S C H R O E F D R A A D.    ", false, false},
    {Sb::Fits, u"hoofdpassingen", u"Passingen", u"I S O - P A S S I N G S T E L S E L  ", true, true},
}};

constexpr std::array<MainMenuRow, kMainMenuRowCount> kMainMenuRows {{
    {u"Hoofddraaien", u"Draaien", Sb::Turning},
    {u"hoofdfrezen", u"Frezen", Sb::Milling},
    {u"hoofdboren", u"Boren en Ruimen", Sb::DrillingReaming},
    {u"hoofdschroefdraad", u"Schroefdraad", Sb::Threads},
    {u"hoofdpassingen", u"Passingen", Sb::Fits},
    {u"hoorfdruwheid", u"Behaalde Cijfers", Sb::None},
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

std::vector<LessonEntry> lessonsOf(state::Subject subject)
{
    std::vector<LessonEntry> rows;
    std::copy_if(kCatalogue.begin(), kCatalogue.end(), std::back_inserter(rows),
        [subject](const LessonEntry& e) { return e.subject == subject; });
    return rows;
}

const LessonEntry* catalogueRow(state::ChapterId chapter)
{
    for (const LessonEntry& e : kCatalogue)
        if (e.chapter == chapter)
            return &e;
    return nullptr;
}

std::span<const Subject> subjects() { return kSubjects; }

const Subject* subject(state::Subject key)
{
    for (const Subject& s : kSubjects)
        if (s.key == key)
            return &s;
    return nullptr;
}

std::span<const MainMenuRow> mainMenuRows() { return kMainMenuRows; }

std::vector<ButtonSetting> subMenuLayout(state::Subject subject)
{
    std::vector<ButtonSetting> settings;
    const Subject* s = menus::subject(subject);
    if (!s)
        return settings;
    const auto rows = lessonsOf(subject);
    const auto& order = s->sixLast ? kSixLastOrder : kUsualOrder;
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
