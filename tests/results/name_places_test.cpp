// The longest names the boxes take (15 + 10 + 15 characters) in every place
// a screen or the printout draws a pupil's name on one line, at the zooms of
// 640x480, 1024x768 and 1920x1080: each stays inside its frame or column,
// a name drawn over another after "Volgende leerling" leaves nothing of the
// first, and two long names of one class never read alike.
#include "content/pupil_name.h"
#include "content/results_drawing.h"
#include "content/results_model.h"
#include "menus/menu_drawing.h"
#include "records/record_codec.h"
#include "state/session.h"
#include "ui/canvas.h"
#include "ui/canvas_test_util.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using state::StudentRecord;

namespace {

StudentRecord named(const QString& first, const QString& infix, const QString& last)
{
    StudentRecord r = records::freeSlotRecord();
    r.setFirstName(first);
    r.setNameInfix(infix);
    r.setLastName(last);
    return r;
}

// A real long name, and the widest the boxes take.
const StudentRecord kLong = named("Maximiliaan-Jan", "van der", "Meulenkamp-Waal");
const StudentRecord kWidest = named("WWWWWWWWWWWWWWW", "WWWWWWWWWW", "WWWWWWWWWWWWWWW");
const StudentRecord kShort = named("Ans", "", "Berg");

// The class a name is drawn among: `r` in row 5 of 30, `other` (when
// given) in row 10, "Piet Vos" in the rest.
std::vector<StudentRecord> classOf(const StudentRecord& r, const StudentRecord* other = nullptr)
{
    std::vector<StudentRecord> rows(30, named("Piet", "", "Vos"));
    rows[4] = r;
    if (other)
        rows[9] = *other;
    return rows;
}

struct Place {
    const char* what;
    const char* face; // the face of the screen or the paper
    bool bold;
    // Draws the place with the name of `r`, a pupil of `rows`.
    std::function<void(ui::Canvas&, const StudentRecord& r, const std::vector<StudentRecord>& rows)> draw;
    content::ComposeName compose;
    double left; // the name's ink stays inside these x, in twips
    double right;
};

std::vector<Place> places()
{
    return {
        {"the name under a pupil's results grid", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord& r, const std::vector<StudentRecord>& rows) {
                content::ShowStudentGrid(c, r, rows);
            },
            content::gridNameLine, 130, content::kGridNameWipeRight},
        {"a row of the class overview", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord&, const std::vector<StudentRecord>& rows) {
                content::ShowClassOverview(c, QStringLiteral("3B"), rows);
            },
            content::overviewName, 100, 3360 - 15},
        {"a row of the printed overview", "Arial", false,
            [](ui::Canvas& c, const StudentRecord&, const std::vector<StudentRecord>& rows) {
                content::drawPrintedOverview(c, QStringLiteral("3B"), rows, QStringLiteral("school"));
            },
            content::overviewName, 100, 3360 - 15},
        {"the name under the pupil's own results table", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord& r, const std::vector<StudentRecord>& rows) {
                content::DrawResultsTable(c, r, rows);
            },
            content::gridNameLine, 130, content::kGridNameWipeRight},
        {"the menus' footer", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord& r, const std::vector<StudentRecord>& rows) {
                state::Session pupil;
                pupil.record = r;
                pupil.classmates = rows;
                const state::SessionInstall installed(pupil);
                menus::printFooter(c);
            },
            content::gridNameLine, 160, 4210},
    };
}

// The place drawn with `r` at `zoom` on a canvas of its face, `r` in row 5
// of a class with `other` in row 10: the text printed for the name (the
// first found by the first three letters of its first name, or by their
// initial) and its ink.
struct Drawn {
    QString text;
    QRect ink;
};
Drawn drawnName(const Place& place, const StudentRecord& r, double zoom, const StudentRecord* other = nullptr)
{
    ui::Canvas c;
    c.setDeviceScale(zoom);
    c.setFontName(QString::fromLatin1(place.face));
    c.setFontBold(place.bold);
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    place.draw(c, r, classOf(r, other));
    const QString initials = content::firstNameInitials(r.firstName).left(2);
    for (const ui::DrawRecord& t : log)
        if (t.kind == ui::DrawRecord::Text && (t.text.startsWith(r.firstName.left(3)) || t.text.startsWith(initials)))
            return {t.text, canvas_test::inkAlone(c, t, zoom).bounds};
    return {};
}

} // namespace

TEST(NamePlaces, TheLongestNamesStayInsideTheirPlaceAtEveryZoom)
{
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        for (const StudentRecord* name : {&kLong, &kWidest}) {
            for (double zoom : {1.0, 1.6, 2.25}) {
                SCOPED_TRACE(testing::Message() << "zoom " << zoom);
                const Drawn drawn = drawnName(place, *name, zoom);
                SCOPED_TRACE(drawn.text.toStdString());
                ASSERT_FALSE(drawn.ink.isEmpty());
                EXPECT_GE(drawn.ink.left(), std::floor(ui::px(place.left) * zoom));
                EXPECT_LT(drawn.ink.right(), std::floor(ui::px(place.right) * zoom));
            }
        }
    }
}

// Two long names of one class that differ only near their end, or only in
// the first name, are printed apart in every place; a name that fits is
// printed whole, as it always was.
TEST(NamePlaces, TwoLongNamesReadApartAndAShortOneStaysWhole)
{
    const struct {
        StudentRecord a, b;
    } pairs[] = {
        {kLong, named("Maximiliaan-Jan", "van der", "Meulenkamp-Wals")},
        {kLong, named("Maximiliaan-Jon", "van der", "Meulenkamp-Waal")},
        {kWidest, named("WWWWWWWWWWWWWWW", "WWWWWWWWWW", "WWWWWWWWWWWWWWM")},
    };
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        for (const auto& pair : pairs) {
            const QString a = drawnName(place, pair.a, 1).text;
            EXPECT_NE(a, drawnName(place, pair.b, 1).text) << a.toStdString();
        }
        EXPECT_EQ(drawnName(place, kShort, 1).text, place.compose(kShort));
    }
}

// "Volgende leerling" wipes the name line and prints the next name: after a
// long name, what stands there is exactly what a fresh screen shows.
TEST(NamePlaces, TheNextNameUnderTheGridLeavesNothingOfTheLast)
{
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        for (const StudentRecord* first : {&kLong, &kWidest}) {
            // The login screen's grey, which the wipe's box has.
            const auto screen = [zoom](ui::Canvas& c) {
                c.setDeviceScale(zoom);
                c.setFontBold(true);
                c.setBackColor(ui::colour(ui::Palette::lightGrey));
                c.cls();
            };
            ui::Canvas stepped;
            screen(stepped);
            content::ShowStudentGrid(stepped, *first);
            content::replaceNameLine(stepped, kShort);
            ui::Canvas fresh;
            screen(fresh);
            content::ShowStudentGrid(fresh, kShort);
            const QImage& a = zoom > 1 ? stepped.deviceDisplay() : stepped.display();
            const QImage& b = zoom > 1 ? fresh.deviceDisplay() : fresh.display();
            EXPECT_EQ(a, b);
        }
    }
}

// The footer's class line stands where it stands under a name that fits,
// however small a long name above it is written.
TEST(NamePlaces, TheFootersClassLineKeepsItsPlaceUnderALongName)
{
    const auto classLineY = [](const StudentRecord& r) {
        ui::Canvas c;
        c.setFontBold(true);
        std::vector<ui::DrawRecord> log;
        c.setDrawLog(&log);
        state::Session pupil;
        pupil.record = r;
        const state::SessionInstall installed(pupil);
        menus::printFooter(c);
        return log.back().y1;
    };
    EXPECT_EQ(classLineY(kLong), classLineY(kShort));
    EXPECT_EQ(classLineY(kWidest), classLineY(kShort));
}

// Each place at each zoom a test of its own, so that each stays well inside
// its time limit under the sanitizers.
class NamePlacesAtZoom : public testing::TestWithParam<std::tuple<double, size_t>> { };

// Two long names of one class that differ only where the fit shortens them
// (an infix whose initials are alike, or the middle of the widest names)
// never print alike in any place, at every zoom; the overview and the
// footer, with more room, shorten only the widest of them: where the
// infix's initials would make them alike, the first name gives its initials
// and the infix stays whole. The same name among other names prints as it
// always did.
TEST_P(NamePlacesAtZoom, TwoNamesOfOneClassNeverPrintAlike)
{
    const auto [zoom, placeIndex] = GetParam();
    const struct {
        StudentRecord a, b;
        const char* aPrinted; // what the results grid prints of a at zoom 1, "" for any
    } pairs[] = {
        {kLong, named("Maximiliaan-Jan", "van den", "Meulenkamp-Waal"), "M.J. van der Meulenkamp-Waal"},
        {named("Christiaan-Jozef", "op den", "Oudenhoven-Smit"), named("Christiaan-Jozef", "op de", "Oudenhoven-Smit"),
            "C.J. op den Oudenhoven-Smit"},
        {named("Alexander-Pieter", "van 't", "Hooghwinkel-Zee"),
            named("Alexander-Pieter", "van ter", "Hooghwinkel-Zee"), ""},
        {named("WWWWWWWWWWWWWWW", "van der", "WWWWWWWWWWWWWWW"), named("WWWWWWWWWWWWWWW", "van den", "WWWWWWWWWWWWWWW"),
            ""},
        {kWidest, named("WWWWWWWWWWWWWWW", "WWWWMWWWWW", "WWWWWWWWWWWWWWW"), ""},
        {kLong, named("Maximiliaan-Jon", "van der", "Meulenkamp-Waal"), "Maximiliaan-Jan v.d. Meulenkamp-Waal"},
    };
    const std::vector<Place> all = places();
    if (zoom == 1.0 && placeIndex == 0)
        for (const auto& pair : pairs)
            if (*pair.aPrinted)
                EXPECT_EQ(drawnName(all.front(), pair.a, 1, &pair.b).text.toStdString(), pair.aPrinted);
    const Place& place = all[placeIndex];
    SCOPED_TRACE(place.what);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        const Drawn a = drawnName(place, pair.a, zoom, &pair.b);
        const Drawn b = drawnName(place, pair.b, zoom, &pair.a);
        EXPECT_NE(a.text.toStdString(), b.text.toStdString());
        EXPECT_GE(a.ink.left(), std::floor(ui::px(place.left) * zoom)) << a.text.toStdString();
        EXPECT_LT(a.ink.right(), std::floor(ui::px(place.right) * zoom)) << a.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, NamePlacesAtZoom,
    testing::Combine(testing::Values(1.0, 1.6, 2.25), testing::Range(size_t(0), places().size())),
    [](const testing::TestParamInfo<std::tuple<double, size_t>>& info) {
        return "zoom" + std::to_string(int(std::get<0>(info.param) * 100)) + "_place"
            + std::to_string(std::get<1>(info.param));
    });

// A shortened text reads as a name when it is one of the name's forms, or
// one of them with characters left out where its "…" stands.
TEST(NameForms, AShortenedTextStandsForTheNamesItCouldBe)
{
    const content::NameForms forms = content::nameForms(kLong, content::gridNameLine);
    EXPECT_EQ(forms.whole, "Maximiliaan-Jan van der Meulenkamp-Waal");
    EXPECT_EQ(forms.infixShort, "Maximiliaan-Jan v.d. Meulenkamp-Waal");
    EXPECT_EQ(forms.firstShort, "M.J. van der Meulenkamp-Waal");
    const struct {
        const char* printed;
        bool standsFor;
    } cases[] = {
        {"Maximiliaan-Jan v.d. Meulenkamp-Waal", true},
        {"Maximiliaan-Jan van der Meulenkamp-Waal", true},
        {"M.J. van der Meulenkamp-Waal", true},
        {"M.J. van den Meulenkamp-Waal", false},
        {"Maximiliaan-Jan v.d. Meulenkamp", false},
        {"Maximiliaan-Jan v\u2026kamp-Waal", true},
        {"Maximiliaan-Jan van der M\u2026", true},
        {"M.J. van den\u2026Waal", false},
        {"Maximiliaan-Jan v.d. Meulenkamp-Waal\u2026", false}, // nothing is left out
        {"\u2026", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(content::couldStandFor(QString::fromUtf8(c.printed), forms), c.standsFor) << c.printed;
}
