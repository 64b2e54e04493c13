// The longest names the boxes take (15 + 10 + 15 characters) in every place
// a screen or the printout draws a pupil's name on one line, at the zooms of
// 640x480, 1024x768 and 1920x1080: each stays inside its frame or column,
// a name drawn over another after "Volgende leerling" leaves nothing of the
// first, and two long names that differ only at their end still read apart.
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

struct Place {
    const char* what;
    const char* face; // the face of the screen or the paper
    bool bold;
    std::function<void(ui::Canvas&, const StudentRecord&)> draw;
    content::ComposeName compose;
    double left; // the name's ink stays inside these x, in twips
    double right;
};

std::vector<Place> places()
{
    const auto rowsOf = [](const StudentRecord& r) {
        std::vector<StudentRecord> rows(30, named("Piet", "", "Vos"));
        rows[4] = r;
        return rows;
    };
    return {
        {"the name under a pupil's results grid", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord& r) { content::ShowStudentGrid(c, r); }, content::gridNameLine, 130,
            content::kGridNameWipeRight},
        {"a row of the class overview", "MS Sans Serif", true,
            [rowsOf](ui::Canvas& c, const StudentRecord& r) {
                content::ShowClassOverview(c, QStringLiteral("3B"), rowsOf(r));
            },
            content::overviewName, 100, 3360 - 15},
        {"a row of the printed overview", "Arial", false,
            [rowsOf](ui::Canvas& c, const StudentRecord& r) {
                content::drawPrintedOverview(c, QStringLiteral("3B"), rowsOf(r), QStringLiteral("school"));
            },
            content::overviewName, 100, 3360 - 15},
        {"the menus' footer", "MS Sans Serif", true,
            [](ui::Canvas& c, const StudentRecord& r) {
                state::Session pupil;
                pupil.record = r;
                const state::SessionInstall installed(pupil);
                menus::printFooter(c);
            },
            content::gridNameLine, 160, 4210},
    };
}

// The place drawn with `r` at `zoom` on a canvas of its face: the text
// printed for the name (found by its first three letters) and its ink.
struct Drawn {
    QString text;
    QRect ink;
};
Drawn drawnName(const Place& place, const StudentRecord& r, double zoom)
{
    ui::Canvas c;
    c.setDeviceScale(zoom);
    c.setFontName(QString::fromLatin1(place.face));
    c.setFontBold(place.bold);
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    place.draw(c, r);
    for (const ui::DrawRecord& t : log)
        if (t.kind == ui::DrawRecord::Text && t.text.startsWith(r.firstName.left(3)))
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
