#include "platform/number_text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ToInt16Rounded, RoundsHalfToEvenAndClamps)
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
    for (auto [in, out] : cases)
        EXPECT_EQ(toInt16Rounded(in), out) << in;
}

TEST(LeadingNumber, ReadsTheLeadingNumber)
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
    for (auto [in, out] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(in)), out) << in;
}

TEST(SignedNumberText, SignBlankAndNoLeadingZero)
{
    EXPECT_EQ(signedNumberText(7), " 7");
    EXPECT_EQ(signedNumberText(-3), "-3");
    EXPECT_EQ(signedNumberText(0), " 0");
    EXPECT_EQ(signedNumberText(0.5), " .5");
    EXPECT_EQ(signedNumberText(10), " 10");
    EXPECT_EQ(printedNumber(7), " 7 ");
}

TEST(FormatNumber, RoundsTheDecimalStringWithTheLocaleMark)
{
    const QLocale c = QLocale::c();
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    EXPECT_EQ(formatNumber(7.25, "0.0", c), "7.3");
    EXPECT_EQ(formatNumber(7.25, "0.0", nl), "7,3");
    EXPECT_EQ(formatNumber(10, "00.0", c), "10.0");
    EXPECT_EQ(formatNumber(5, "00.0", c), "05.0");
    EXPECT_EQ(formatNumber(0.0105, "0.000", c), "0.011");
    EXPECT_EQ(formatNumber(9.96, "0.0", c), "10.0");
}
