/*
 * Checks the texts printed above and below the menu panels: the fixed title line, each sub-menu's
 * spaced heading followed by that title line, and the footer's pupil name and class. The header
 * test measures text on a standalone canvas in bold MS Sans Serif, so it depends only on that
 * canvas's text widths. The footer test writes the class table and the session record directly,
 * and footerLines reads both back.
 */
#include "menus/headings.h"
#include "records/class_table.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "support/fakes.h"
#include "ui/canvas.h"

using namespace menus;
using testing_support::AppTest;

TEST(TitleLine, HasItsFixedLengthsAndWording)
{
    const QString title = state::titleLine();
    EXPECT_EQ(title.size(), 44);
    EXPECT_TRUE(title.startsWith(u"Gereedschapsleer "));
    EXPECT_TRUE(title.contains(u" voor "));
    EXPECT_TRUE(title.contains(u"tabellen"));
    EXPECT_TRUE(title.endsWith(u'.'));
}

// Each sub-menu prints its spaced heading at 15 points from x 500 and the
// whole title line after it at 8 points, inside its panel (to x 9450).
TEST(SubMenuHeader, SpacedHeadingAndTheWholeTitleLineFitThePanel)
{
    // Listed in subject order 1 to 5, so cases[subject - 1] pairs each heading with its subject;
    // the trailing blanks are part of the expected text.
    const QString cases[] = {"D R A A I E N.  ", "F R E Z E N.  ", "B O R E N  en  R U I M E N.  ",
        "S C H R O E F D R A A D.    ", "I S O - P A S S I N G S T E L S E L  "};
    ui::Canvas c;
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    for (int subject = 1; subject <= 5; ++subject) {
        SCOPED_TRACE(subject);
        const auto header = subMenuHeader(state::subjectAt(subject));
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->heading, cases[subject - 1]);
        EXPECT_EQ(header->titleLine, state::titleLine());
        // The size changes between the two measurements because the heading and the title line are
        // printed at different sizes, one after the other from x 500.
        c.setFontSize(15);
        const double heading = c.textWidth(header->heading);
        c.setFontSize(8);
        EXPECT_LE(500 + heading + c.textWidth(header->titleLine), 9450);
    }
    // Subjects 0 and 6 are outside the five sub-menus and give no header.
    EXPECT_FALSE(subMenuHeader(state::subjectAt(0)).has_value());
    EXPECT_FALSE(subMenuHeader(state::subjectAt(6)).has_value());
}

TEST_F(AppTest, FooterShowsNameAndClassOfThePupil)
{
    // Name parts come padded to fixed widths; the expected name trims each part and joins them
    // with single blanks, and an all-blank infix adds nothing.
    struct Case {
        QString first, infix, last;
        QString name;
    } cases[] = {
        {"Jan            ", "          ", "Jansen         ", "Jan Jansen"},
        {"Piet           ", "van       ", "Dijk           ", "Piet van Dijk"},
        {"Anna           ", "van der   ", "  Berg         ", "Anna van der Berg"},
    };
    // The stored class name starts with '#' and is padded; the footer drops the '#' and keeps the
    // padding, so "#M2B      " gives "Klas: M2B      ".
    records::writableClassTable().names[2] = QStringLiteral("#M2B      ");
    state::session().classNumber = 2;
    for (const auto& c : cases) {
        state::session().record.firstName = c.first;
        state::session().record.nameInfix = c.infix;
        state::session().record.lastName = c.last;
        const Footer f = footerLines();
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.classLine, u"Klas: M2B      ");
    }
}
