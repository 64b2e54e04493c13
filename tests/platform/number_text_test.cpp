#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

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
        {"+2.5", 2.5},
        {"1e400", HUGE_VAL},
        {"-1e-400", -0.0},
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

TEST(FormatNumber, RoundsTheDecimalStringAndWritesADecimalComma)
{
    const std::tuple<double, const char*, const char*> cases[] = {
        {7.25, "0.0", "7,3"},
        {10, "00.0", "10,0"},
        {5, "00.0", "05,0"},
        {0.0105, "0.000", "0,011"},
        {9.96, "0.0", "10,0"},
        {-0.0005, "0.000", "-0,001"},
        {-0.0004, "0.000", "0,000"},
    };
    for (auto [value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, QString::fromLatin1(pattern)), QString::fromLatin1(text)) << value;
}
