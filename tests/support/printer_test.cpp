// A failed comparison of texts shows the texts, line breaks as escapes, so
// that a wrong message can be read in the test's output.
#include <gtest/gtest.h>

#include <QStringList>

TEST(TestSupport, AComparedTextIsShownAsItsText)
{
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Wis!")), "\"Wis!\"");
    EXPECT_EQ(testing::PrintToString(QStringView(u"Hier is niets gewist.\r\nKijk")), "\"Hier is niets gewist.\\r\\nKijk\"");
    EXPECT_EQ(testing::PrintToString(QStringList {QStringLiteral("Ola Berg"), QStringLiteral("Jan Dijk")}),
        "{ \"Ola Berg\", \"Jan Dijk\" }");
}
