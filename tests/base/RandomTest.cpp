/*
 * Pins the generator's exact output for given seeds and checks the limits of its ranges. Integer
 * ranges leave out the upper bound, while Range for floats may touch either end and takes its
 * bounds in either order.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using base::Random;

// Reference values from an independent implementation of splitmix64 + xoshiro256**: saved
// games and replays depend on these never changing.
TEST(RandomTest, SequenceIsFixedForASeed)
{
    Random zero(0);
    EXPECT_EQ(zero.NextU64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.NextU64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(zero.NextU64(), 0x1a5f849d4933e6e0ull);

    Random seeded(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(seeded.NextInt(-5, 5));
    EXPECT_EQ(ints, (std::vector<int> { -2, 3, 1, 0, -1, 1, 4, -5 }));

    Random floats(12345);
    // Written as a multiple of 2^-24 the expected float is exact: 12479030 / 16777216 is about
    // 0.744.
    EXPECT_EQ(floats.NextFloat(), 12479030 * 0x1p-24f);
    EXPECT_EQ(floats.NextFloat(), 2181802 * 0x1p-24f);
}

TEST(RandomTest, NextIntStaysInRangeAndReachesEveryValue)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.NextInt(3, 9);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 9);
        seen.insert(value);
    }
    // The values 3 to 8 are six, as 9 is excluded.
    EXPECT_EQ(seen.size(), 6u);

    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.NextInt(4, 4), 4);
    EXPECT_EQ(random.NextInt(4, 1), 4);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so working it out in int
        // would overflow.
        const int wide = random.NextInt(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, FloatsStayInTheirIntervals)
{
    Random random(99);
    for (int i = 0; i < 10000; ++i) {
        const float unit = random.NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float r = random.Range(-1e-8f, 1.0f);
        ASSERT_GE(r, -1e-8f);
        ASSERT_LE(r, 1.0f);
        const float reversed = random.Range(5.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

} // namespace
