/*
 * Pins how numbers become text and back. Doubles and floats print as the shortest text that reads
 * back to the same value, and the parsers accept a string only if all of it is one finite number
 * in range, giving nullopt otherwise. ToFixed instead rounds to a given count of decimals.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace base;

TEST(NumberTextTest, DoublesRoundTripThroughShortestText)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        { 0.1, "0.1" },
        { 1e-7, "1e-07" },
        { 1e21, "1e+21" },
        { -2.5, "-2.5" },
        { 123456.789, "123456.789" },
        { std::numeric_limits<double>::max(), "1.7976931348623157e+308" },
        { std::numeric_limits<double>::denorm_min(), "5e-324" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value), c.text);
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
    }
}

TEST(NumberTextTest, NegativeZeroKeepsItsSign)
{
    EXPECT_EQ(ToText(-0.0), "-0");
    const auto parsed = ParseDouble("-0");
    ASSERT_TRUE(parsed);
    // -0.0 compares equal to 0.0, so only the sign bit can show that the sign survived.
    EXPECT_TRUE(std::signbit(*parsed));
}

TEST(NumberTextTest, FloatsUseTheirOwnShortestForm)
{
    EXPECT_EQ(ToText(0.1f), "0.1");
    // Widened to double first, this value would need more digits to round-trip, so floats need
    // their own conversion.
    EXPECT_EQ(ToText(3.4028235e38f), "3.4028235e+38");
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
}

TEST(NumberTextTest, NonFiniteValuesPrintButNeverParse)
{
    EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(ToText(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(ToText(std::numeric_limits<double>::quiet_NaN()), "nan");
    // "1e400" is well formed but beyond the range of double; it is refused, not turned into
    // infinity.
    for (const char* text : { "inf", "-inf", "nan", "infinity", "NaN", "1e400" })
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(NumberTextTest, RejectsAnythingButTheWholeNumber)
{
    for (const char* text : { "", " 1", "1 ", "+1", "1,5", "1.5x", "0x10", "--1", "." }) {
        EXPECT_EQ(ParseDouble(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(ParseInt64(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(ParseInt64("1.0"), std::nullopt);
    EXPECT_EQ(ParseInt64("1e3"), std::nullopt);
}

TEST(NumberTextTest, IntegersRejectOverflow)
{
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ParseInt32("2147483648"), std::nullopt);
    // An integer has no negative zero, so the sign is accepted and then lost.
    EXPECT_EQ(ParseInt32("-0"), 0);
    EXPECT_EQ(ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(ToText(size_t(7)), "7");
}

TEST(NumberTextTest, ToFixedRoundsCorrectly)
{
    EXPECT_EQ(ToFixed(1.005, 2), "1.00"); // 1.005 is slightly below in binary
    EXPECT_EQ(ToFixed(2.675, 2), "2.67");
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(ToFixed(0.125, 2), "0.12");
    EXPECT_EQ(ToFixed(1234.5678, 1), "1234.6");
    EXPECT_EQ(ToFixed(3.7, 0), "4");
    // A negative count of decimals acts like zero.
    EXPECT_EQ(ToFixed(3.7, -1), "4");
    EXPECT_EQ(ToFixed(1e21, 2), "1000000000000000000000.00");
    // 309 digits, the point and one decimal make 311 characters.
    EXPECT_EQ(ToFixed(std::numeric_limits<double>::max(), 1).size(), 311u);
}

} // namespace
