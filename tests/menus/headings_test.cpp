#include "menus/headings.h"
#include "records/class_table.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "support/fakes.h"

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

    const QString shortTitle = state::shortTitleLine();
    EXPECT_EQ(shortTitle.size(), 36);
    EXPECT_TRUE(shortTitle.startsWith(u"Ger-leer "));
    EXPECT_EQ(shortTitle.mid(8), title.mid(16));
}

TEST(SubMenuHeader, SpacedHeadingAndTitlePerSubject)
{
    struct Case {
        int subject;
        QString heading;
        bool shortTitle;
    } cases[] = {
        {1, "D R A A I E N.  ", false},
        {2, "F R E Z E N.  ", false},
        {3, "B O R E N  en  R U I M E N.  ", false},
        {4, "S C H R O E F D R A A D.    ", false},
        {5, "I S O - P A S S I N G S T E L S E L  ", true},
    };
    for (const auto& c : cases) {
        const auto header = subMenuHeader(state::subjectAt(c.subject));
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->heading, c.heading);
        EXPECT_EQ(header->titleLine, c.shortTitle ? state::shortTitleLine() : state::titleLine());
    }
    EXPECT_FALSE(subMenuHeader(state::subjectAt(0)).has_value());
    EXPECT_FALSE(subMenuHeader(state::subjectAt(6)).has_value());
}

TEST_F(AppTest, FooterShowsNameAndClassOfThePupil)
{
    struct Case {
        QString first, infix, last;
        QString name;
    } cases[] = {
        {"Jan            ", "          ", "Jansen         ", "Jan Jansen"},
        {"Piet           ", "van       ", "Dijk           ", "Piet van Dijk"},
        {"Anna           ", "van der   ", "  Berg         ", "Anna van der Berg"},
    };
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
