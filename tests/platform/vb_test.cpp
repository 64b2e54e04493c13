/*
 * Tests the helpers that reproduce the old BASIC runtime's number and string rules. vbCInt rounds
 * ties to the even neighbour and clamps to ±32767. vbVal reads only the leading number of a string
 * and gives 0 when there is none. vbStr writes a blank where a plus sign would go and drops the
 * zero before the point. vbFormat rounds to the picture's decimals and uses the locale's decimal
 * mark. vbMid counts from 1, and vbUCase keeps the string's length.
 */
#include "platform/vb.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(VbCInt, RoundsHalfToEvenAndClamps)
{
    const std::pair<double, int> cases[] = {
        {5437.5, 5438},
        {5452.5, 5452},
        {2.5, 2},
        {-2.5, -2},
        {3.5, 4},
        {0.49, 0},
        {-0.5, 0},
        {40000.0, 32767},
        {-40000.0, -32767},
    };
    // In a tie, the even neighbour wins: 5452.5 goes down to 5452, while 5437.5 goes up to 5438.
    for (auto [in, out] : cases)
        EXPECT_EQ(vbCInt(in), out) << in;
}

TEST(VbVal, ReadsTheLeadingNumber)
{
    const std::pair<const char*, double> cases[] = {
        {" 7", 7},
        {"10", 10},
        {"  ", 0},
        {"1 0", 10},
        {"0.80", 0.8},
        {"0.5x", 0.5},
        {"-12", -12},
        {"RA", 0},
        {"1e2", 100},
        {"", 0},
        {"\t3\n", 3},
        {"1.2.3", 1.2},
    };
    // Blanks are skipped even between digits ("1 0" reads as 10), and reading stops at the second
    // point of "1.2.3".
    for (auto [in, out] : cases)
        EXPECT_DOUBLE_EQ(vbVal(QString::fromLatin1(in)), out) << in;
}

TEST(VbStr, SignBlankAndNoLeadingZero)
{
    EXPECT_EQ(vbStr(7), " 7");
    EXPECT_EQ(vbStr(-3), "-3");
    EXPECT_EQ(vbStr(0), " 0");
    EXPECT_EQ(vbStr(0.5), " .5");
    EXPECT_EQ(vbStr(10), " 10");
    // vbPrintNumber is the vbStr form with one trailing blank added.
    EXPECT_EQ(vbPrintNumber(7), " 7 ");
}

TEST(VbFormat, RoundsTheDecimalStringWithTheLocaleMark)
{
    const QLocale c = QLocale::c();
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    EXPECT_EQ(vbFormat(7.25, "0.0", c), "7.3");
    EXPECT_EQ(vbFormat(7.25, "0.0", nl), "7,3");
    EXPECT_EQ(vbFormat(10, "00.0", c), "10.0");
    EXPECT_EQ(vbFormat(5, "00.0", c), "05.0");
    EXPECT_EQ(vbFormat(0.0105, "0.000", c), "0.011");
    // The round-up carries into a new digit: 9.96 becomes "10.0".
    EXPECT_EQ(vbFormat(9.96, "0.0", c), "10.0");
}

TEST(VbStrings, MidAndCaseKeepLengths)
{
    EXPECT_EQ(vbMid("abcdef", 2, 3), "bcd");
    // A start beyond the end gives an empty string instead of an error.
    EXPECT_EQ(vbMid("abc", 5, 2), "");
    EXPECT_EQ(vbMid("abc", 2), "bc");
    const QString mixed = QString::fromUtf8("stra\u00dfe jan");
    EXPECT_EQ(vbUCase(mixed).size(), mixed.size());
    EXPECT_EQ(vbUCase(mixed), QString::fromUtf8("STRA\u00dfE JAN"));
    EXPECT_EQ(vbUCase(QString::fromUtf8("\u00e9l\u00e8ve")), QString::fromUtf8("\u00c9L\u00c8VE"));
    // A capital outside the student file's code page is not taken: the
    // micro sign stays, while y with diaeresis has its capital there.
    EXPECT_EQ(vbUCase(QString::fromUtf8("\u00b5m \u00ff")), QString::fromUtf8("\u00b5M \u0178"));
}
