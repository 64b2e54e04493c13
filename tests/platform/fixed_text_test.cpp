#include "platform/fixed_text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FixedText, SubTextAndUpperCaseKeepLengths)
{
    EXPECT_EQ(subText("abcdef", 2, 3), "bcd");
    EXPECT_EQ(subText("abc", 5, 2), "");
    EXPECT_EQ(subText("abc", 2), "bc");
    const QString mixed = QString::fromUtf8("stra\u00dfe jan");
    EXPECT_EQ(upperSameLength(mixed).size(), mixed.size());
    EXPECT_EQ(upperSameLength(mixed), QString::fromUtf8("STRA\u00dfE JAN"));
    EXPECT_EQ(upperSameLength(QString::fromUtf8("\u00e9l\u00e8ve")), QString::fromUtf8("\u00c9L\u00c8VE"));
    // A capital outside the student file's code page is not taken: the
    // micro sign stays, while y with diaeresis has its capital there.
    EXPECT_EQ(upperSameLength(QString::fromUtf8("\u00b5m \u00ff")), QString::fromUtf8("\u00b5M \u0178"));
}
