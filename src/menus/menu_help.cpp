#include "menus/menu_help.h"

#include "platform/services.h"
#include "state/shared_texts.h"

#include <QStringList>

namespace menus {

namespace {

using E = PanelEntry;

struct TopicsText {
    std::vector<PanelEntry> first;
    std::vector<PanelEntry> second;
};

const std::array<TopicsText, kMainMenuRowCount>& topicsTexts()
{
    static const std::array<TopicsText, kMainMenuRowCount> texts {{
        {{E {3900, u"- Beitelvormen."}, E {6200, u"- Snijsnelheid."}},
            {E {3900, u"- Beitelmaterialen."}, E {6200, u"- Toerentallen."}}},
        {{E {3900, u"- Benamingen."}, E {6200, u"- Snijsnelheid."}},
            {E {3900, u"- Freesmaterialen."}, E {6200, u"- Toerentallen."}}},
        {{E {3900, u"- Soorten boren."}, E {6200, u"- Snijsnelheid."}, E {7900, u"- Toerental."}},
            {E {3900, u"- Boormaterialen."}, E {6200, u"- Boormaat Ruimen/Tappen."}}},
        {{E {3900, u"- Tappen."}, E {5300, u"- Tekenen."}, E {7100, u"- Tabellen."}},
            {E {3900, u"- Snijden."}, E {5300, u"- Afmetingen."}, E {7100, u"- Soorten."}}},
        {{E {3900, u"- Voorkeuren."}, E {5700, u"- Grensmaten."}, E {7700, u"- Tabellen."}},
            {E {3900, u"- Iso Passingtabellen."}, E {6400, u"- Iso Grensmaatbepaling."}}},
        {{E {3900, u"- Overzicht van de tot nu toe behaalde cijfers"}}, {}},
    }};
    return texts;
}

void showHelpMessage(const QString& text) { platform::dialogs().msgBox(text, kHelpMessageStyle); }

} // namespace

QString marksLegendMessage()
{
    return QStringList {
        QStringLiteral("Op het scherm wordt aangegeven wat je moet doen."),
        QStringLiteral("Je moet klikken op de knop waarnaast een groen V-tje"),
        QStringLiteral("staat. De andere knoppen hebben een rood kruisje of"),
        QStringLiteral("een blauw V-tje."),
        QString(),
        QStringLiteral("Groen V-tje    - Geeft aan waar je moet beginnen."),
        QStringLiteral("Rood kruisje   - Je kunt deze lessen nog niet doen."),
        QStringLiteral("Blauw V-tje    - Deze lessen heb je al gedaan."),
        QStringLiteral("Geel  V-tje    - Tabellen of informatie die besproken is."),
    }
        .join(state::kLineBreak);
}

QString noMoreHelpMessage() { return QStringLiteral("Er is verder geen hulp meer beschikbaar"); }

HelpStep MainMenuHelp(MenuHelp& help)
{
    switch (help.raise()) {
    case 1:
        return {true, false};
    case 2:
        showHelpMessage(marksLegendMessage());
        return {};
    case 3:
        showHelpMessage(noMoreHelpMessage());
        return {false, true};
    default:
        return {};
    }
}

HelpStep SubMenuHelp(MenuHelp& help)
{
    switch (help.raise()) {
    case 1:
        return {true, false};
    case 2:
        showHelpMessage(noMoreHelpMessage());
        return {false, true};
    default:
        return {};
    }
}

std::array<TopicsPanelRow, kMainMenuRowCount> mainMenuHelpPanel()
{
    std::array<TopicsPanelRow, kMainMenuRowCount> rows;
    for (int i = 0; i < kMainMenuRowCount; ++i) {
        const auto& t = topicsTexts()[i];
        rows[i] = {FilledBox {3785, 1090 + 840 * i, 9400, 1555 + 840 * i, 7}, 1115 + 840 * i, t.first, t.second};
    }
    return rows;
}

std::vector<DescriptionRow> lessonDescriptions(state::Subject subject)
{
    std::vector<DescriptionRow> rows;
    for (const LessonEntry& e : lessonsOf(subject))
        rows.push_back(
            {FilledBox {3500, e.top, 9600, e.top + 480, 7}, Rect {3700, e.top + 75, 9370, e.top + 420}, e.description});
    return rows;
}

} // namespace menus
