/*
 * Checks a compile-time table that turns enum values into names and back, once with listed pairs
 * in free order and once with names numbered from zero. A value or name that is not in the table
 * gives nullopt.
 */
#include "base/EnumNames.h"

#include <gtest/gtest.h>

namespace {

enum class Sparse { A = 1, B = 3, C = 72 };
enum class Dense { Zero, One, Two };

constexpr auto kSparse = base::MakeEnumNames<Sparse>({ { Sparse::B, "B" }, { Sparse::A, "A" }, { Sparse::C, "C" } });
constexpr auto kDense = base::NumberedEnumNames<Dense>({ "Zero", "One", "Two" });

TEST(EnumNamesTest, NamesAndValuesBothWaysAndNothingForStrangers)
{
    static_assert(kSparse.Name(Sparse::C) == "C");
    EXPECT_EQ(kSparse.Name(Sparse::A), "A");
    EXPECT_EQ(kSparse.Value("B"), Sparse::B);
    EXPECT_EQ(kSparse.Name(static_cast<Sparse>(2)), std::nullopt);
    EXPECT_EQ(kSparse.Value("b"), std::nullopt);
    EXPECT_EQ(kSparse.Values()[0], Sparse::B); // listed order

    EXPECT_EQ(kDense.Name(Dense::Two), "Two");
    EXPECT_EQ(kDense.Value("One"), Dense::One);
    EXPECT_EQ(kDense.Name(static_cast<Dense>(3)), std::nullopt);
    // A negative value has to fail just as 3 does, so a lookup by index needs a check at both
    // ends.
    EXPECT_EQ(kDense.Name(static_cast<Dense>(-1)), std::nullopt);
}

} // namespace
