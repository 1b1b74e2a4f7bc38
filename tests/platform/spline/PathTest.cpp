/*
 * Checks path geometry on shapes whose answers can be worked out by hand: straight pieces, a ring
 * and degenerate inputs. Percents run from 0 to 1 and are shares of the length, not of the point
 * count. Evaluate turns a percent into a position, and Project turns a position into the percent
 * of the nearest place on the path.
 */
#include "platform/spline/Path.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using spline::Path;
using spline::PathType;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

// The turn is a fraction of a full circle in the xz plane: 0.25 with radius 5 gives (0, 0, 5), up
// to rounding.
glm::vec3 OnCircle(double radius, double turn)
{
    double angle = 2.0 * std::numbers::pi * turn;
    return glm::vec3(static_cast<float>(radius * std::cos(angle)), 0.0f, static_cast<float>(radius * std::sin(angle)));
}

Path Circle(int points)
{
    std::vector<glm::vec3> ring;
    // The upper bound is included, so the last point falls on the first and closes the ring: 16
    // gives 17 points.
    for (int i = 0; i <= points; ++i)
        ring.push_back(OnCircle(5.0, static_cast<double>(i) / points));
    return Path(ring, PathType::CatmullRom, 16);
}

TEST(Path, LinearPercentIsAShareOfTheLength)
{
    Path path({ { 0, 0, 0 }, { 3, 0, 0 }, { 3, 4, 0 } }, PathType::Linear);
    EXPECT_DOUBLE_EQ(path.Length(), 7.0);
    EXPECT_DOUBLE_EQ(path.Length(0.25, 0.75), 3.5);
    EXPECT_DOUBLE_EQ(path.Length(0.75, 0.25), 3.5);
    // The corner lies 3 units into a length of 7. Half is 3.5 units, which is 0.5 up the second
    // piece.
    ExpectNear(path.Evaluate(3.0 / 7.0), { 3, 0, 0 });
    ExpectNear(path.Evaluate(0.5), { 3, 0.5f, 0 });
    ExpectNear(path.Direction(0.1), { 1, 0, 0 });
    ExpectNear(path.Direction(0.9), { 0, 1, 0 });
    EXPECT_NEAR(path.Project({ 1, 0.5f, 0 }), 1.0 / 7.0, 1e-6);
    EXPECT_NEAR(path.Project({ 9, 9, 0 }), 1.0, 1e-6);
}

TEST(Path, PercentsOutsideTheRangeHoldToTheEnds)
{
    Path path({ { 0, 0, 0 }, { 2, 0, 0 } }, PathType::Linear);
    ExpectNear(path.Evaluate(-1.0), { 0, 0, 0 });
    ExpectNear(path.Evaluate(2.0), { 2, 0, 0 });
    // NaN fails every ordered comparison, so a plain clamp would let it through; here it counts as
    // the start.
    ExpectNear(path.Evaluate(std::numeric_limits<double>::quiet_NaN()), { 0, 0, 0 });
    EXPECT_DOUBLE_EQ(path.Length(-3.0, 5.0), 2.0);
}

TEST(Path, CatmullRomCircleHasTheCircumferenceAndPassesItsPoints)
{
    Path path = Circle(16);
    EXPECT_NEAR(path.Length(), 2.0 * std::numbers::pi * 5.0, 0.01 * 2.0 * std::numbers::pi * 5.0);
    for (int i = 0; i <= 16; ++i) {
        glm::vec3 point = OnCircle(5.0, i / 16.0);
        // Positions are compared, not percents, because the first and last points coincide and
        // either end would be a right answer.
        ExpectNear(path.Evaluate(path.Project(point)), point, 1e-3f);
    }
    // A point outside the ring projects onto it at its own angle; percents follow length.
    EXPECT_NEAR(path.Project(OnCircle(6.0, 0.3)), 0.3, 0.005);
    EXPECT_NEAR(glm::length(path.Evaluate(0.3)), 5.0f, 0.02f);
    EXPECT_NEAR(path.Length(0.0, 0.3) / path.Length(), 0.3, 1e-9);
}

TEST(Path, DegeneratePathsAnswerWithoutFailing)
{
    Path empty;
    ExpectNear(empty.Evaluate(0.5), { 0, 0, 0 });
    EXPECT_EQ(empty.Length(), 0.0);
    EXPECT_EQ(empty.Project({ 1, 2, 3 }), 0.0);

    Path single({ { 1, 2, 3 } }, PathType::CatmullRom);
    ExpectNear(single.Evaluate(0.7), { 1, 2, 3 });
    // One point has no direction, and the answer is a zero vector instead of the NaN that
    // normalising zero would give.
    ExpectNear(single.Direction(0.7), { 0, 0, 0 });

    // Repeated points add no length and take the direction of the piece beside them.
    Path repeated({ { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 2 } }, PathType::Linear);
    EXPECT_DOUBLE_EQ(repeated.Length(), 2.0);
    ExpectNear(repeated.Direction(0.0), { 0, 0, 1 });
    ExpectNear(repeated.Evaluate(0.5), { 0, 0, 1 });
}

} // namespace
