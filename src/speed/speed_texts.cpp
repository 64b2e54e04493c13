#include "speed/speed_texts.h"

#include "content/speed_table_texts.h"
#include "content/speed_tables.h"
#include "content/vdn_diagram.h"
#include "speed/speed_help.h"
#include "speed/speed_lesson_texts.h"
#include "state/shared_texts.h"

#include <QString>

namespace speed::texts {

namespace {

constexpr QStringView kTableHelpPanel[] = {
    u"Bepalen van de snijsnelheid.",
    u"Je kunt de onderstaande",
    u"'schuifbalken' gebruiken om de",
    u"tabel eenvoudiger af te lezen.",
    u"Wanneer je namelijk op deze",
    u"'schuifbalken' klikt, kun je",
    u"de 'donkere balken' op de",
    u"juiste plek in het diagram",
    u"zetten.",
};

constexpr QStringView kVdnHelpPanel[] = {
    u"Vdn-diagram",
    u"Gebruik de schuifbal-",
    u"ken om de diameter en",
    u"de snijsnelheid in te",
    u"stellen.",
    u"Lees daarna op de",
    u"schuine rode lijnen",
    u"het toerental af.",
};

constexpr QStringView kLeaveCuttingSpeed[] = {
    u"Je hebt nog niet alles over snijsnelheid gelezen.",
    u"Bij een repetitie kun je dus niet alle vragen",
    u"beantwoorden.",
    u"",
    u"Wil je stoppen met dit hoofdstuk?",
};

constexpr QStringView kLeaveVdn[] = {
    u"Je hebt nog niet alles over het Vdndiagram gelezen.",
    u"Bij een repetitie kun je dus niet alle vragen",
    u"beantwoorden.",
    u"",
    u"Wil je stoppen met dit hoofdstuk?",
};

} // namespace

std::span<const QStringView> tableHelpPanelLines() { return kTableHelpPanel; }
std::span<const QStringView> vdnDiagramHelpPanelLines() { return kVdnHelpPanel; }

std::span<const QStringView> leaveLines(state::ChapterId lesson)
{
    if (lesson == state::ChapterId::VdnLesson)
        return kLeaveVdn;
    return kLeaveCuttingSpeed;
}

std::vector<ui::PrintedText> printedTexts()
{
    constexpr QStringView font = u"MS Sans Serif";
    auto at = [&](double points, double width) { return ui::PrintBox {font, points, true, width}; };
    std::vector<ui::PrintedText> all;
    for (QStringView caption : {state::kNextCaption, state::kBackCaption, state::kHelpCaption})
        all.push_back({caption.toString(), {u"Arial", 8.25, true, 975}});
    all.push_back({state::kPreviousMenuCaption.toString(), {u"Arial", 8.25, true, 1455}});
    // Table titles from Tab(3) of the 12-point font to the frame at 4995.
    for (QStringView t : {content::texts::kTitleTurning, content::texts::kTitleMilling, content::texts::kTitleDrilling,
             content::texts::kTitleReaming, content::texts::kTitleTapping})
        all.push_back({t.toString(), at(12, 4995 - 2 * 135)});
    all.push_back({content::texts::kMaterial.toString(), at(12, 1930 - 360)});
    // Material texts from x 100 to the first cell column at 1950.
    for (const content::TableLine& line : content::tableLines())
        all.push_back({line.text.toString() + (line.strength ? content::texts::kSquared.toString() : QString()),
            at(8, 1950 - 100)});
    all.push_back({content::texts::kReamerTitle.toString(), at(18, 9100 - 500)});
    for (const content::ReamerRow& row : content::reamerRows())
        all.push_back({row.material.toString(), at(10, 2900 - 450)});
    // Help panels: from x 5500 to the frame at 9500; from 6600 likewise.
    for (QStringView line : tableHelpPanelLines())
        all.push_back({line.toString(), at(12, 9500 - 5500)});
    for (QStringView line : vdnDiagramHelpPanelLines())
        all.push_back({line.toString(), at(line == vdnDiagramHelpPanelLines()[0] ? 16 : 12, 9500 - 6600)});
    // The data box of the Vdn lesson: from 6600 to its edge at 9470.
    for (QStringView t : {kDiameter25, kSpeed35, kDiameter20, kSpeed80})
        all.push_back({t.toString(), at(8.25, 9470 - 6600)});
    // The workshop drawing's title block: from x 1500 to its frame at 4800.
    for (QStringView t : {lessontexts::kDrawingTitle, lessontexts::kMatS235JR, lessontexts::kMatFe690})
        all.push_back({t.toString(), at(12, 4800 - 1500)});
    // Diagram titles inside the 6400-twip box.
    all.push_back({content::texts::kSpeedAxisTitle.toString(), at(8.25, 6400 - 120)});
    all.push_back({content::texts::kDiameterAxisTitle.toString(), at(8.25, 6400 - 4000)});
    all.push_back({content::texts::kSpindleTitle.toString(), at(10, 6400 - 4000)});
    for (const content::SpindleLine& s : content::spindleLines())
        if (s.labelAt.x() == 5960)
            all.push_back({s.label.toString(), at(10, 6400 - 5960)});

    QStringList leave1, leave3;
    for (QStringView l : leaveLines(state::ChapterId::CuttingSpeedLesson))
        leave1 << l.toString();
    for (QStringView l : leaveLines(state::ChapterId::VdnLesson))
        leave3 << l.toString();
    all.push_back({leave1.join(QStringLiteral("\r\n")), ui::kMessageBox});
    all.push_back({leave3.join(QStringLiteral("\r\n")), ui::kMessageBox});
    for (QStringView t : {kBeginOfChapter, kCannotGoBack, kLeaveTitle})
        all.push_back({t.toString(), ui::kMessageBox});
    HelpChoices choices;
    using Id = state::ChapterId;
    for (Id lesson : {Id::CuttingSpeedLesson, Id::CuttingSpeedTable, Id::VdnLesson, Id::VdnDiagram,
             Id::DrillingSpeedTable, Id::ReamingSpeedTable, Id::ReamingDrillSizes, Id::TappingSpeedTable, Id::None})
        for (int page = 0; page <= 17; ++page)
            for (int alt = 0; alt <= 1; ++alt) {
                choices.roughFinish = choices.toolMaterial = alt;
                choices.hScroll = alt ? 1415 : 0;
                choices.vScroll = alt ? 2850 : 0;
                const HelpMessage m = speedHelp(lesson, page, choices);
                all.push_back({m.text(), ui::kMessageBox});
                all.push_back({m.title, ui::kMessageBox});
            }
    return all;
}

} // namespace speed::texts
