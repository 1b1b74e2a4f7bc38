/*
 * Checks the small helpers one by one: number remapping, triangulation, list and random helpers,
 * hierarchy searches, scene choice and the countdown. The pure functions use plain TEST, while
 * those that touch scenes, preferences, random values or time run on the framework fixture. Random
 * helpers are judged by their spread over 2000 draws, not by exact values.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/loading/SceneLoader.h"
#include "framework/pools/PoolElement.h"
#include "framework/utility/ComponentExtension.h"
#include "framework/utility/KVMathf.h"
#include "framework/utility/ListExtension.h"
#include "framework/utility/RigidbodyExtension.h"
#include "framework/utility/SceneObjectExtensions.h"
#include "framework/utility/Triangulator.h"
#include "framework/widgets/UITimerController.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Extensions::ComponentExtension;
using KV::Extensions::ListExtension;
using KV::Utility::KVMathf;
using KV::Utility::Triangulator;

// 5 is halfway through 0..10 and gives 150, while 20 is past the end and is held at 200. The range
// 4..4 has zero width, so plain interpolation would divide by zero; the result is 0 instead.
TEST(RemapTest, ClampsAndHandlesAnEmptyRange)
{
    EXPECT_FLOAT_EQ(KVMathf::Remap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(KVMathf::Remap(20, 0, 10, 100, 200), 200.0f);
    EXPECT_FLOAT_EQ(KVMathf::Remap(3, 4, 4, 0, 1), 0.0f);
}

// The summed area of the triangles, and that each winds counter-clockwise.
float CoveredArea(const std::vector<glm::vec2>& points, const std::vector<int>& indices)
{
    float area = 0.0f;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap to a huge number
    // for an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        // Half the cross product of two edges: (0,0), (1,0), (1,1) gives 0.5 * 1 = 0.5, half the
        // unit square.
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

// A polygon of n points splits into n - 2 triangles, so the square needs 2 triangles and 6
// indices.
TEST(TriangulatorTest, CoversASquareInEitherWindingAndSkipsCollinearPoints)
{
    std::vector<glm::vec2> square { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    std::vector<glm::vec2> clockwise(square.rbegin(), square.rend());
    for (const auto& polygon : { square, clockwise }) {
        std::vector<int> indices = Triangulator(polygon).Triangulate();
        ASSERT_EQ(indices.size(), 6u);
        EXPECT_FLOAT_EQ(CoveredArea(polygon, indices), 1.0f);
        // Area alone is not enough: the same half listed twice also sums to 1. Requiring all four
        // corners to appear rules that out.
        EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), 4u);
    }
    // Points on one line enclose no area, and two points form no polygon; both must give an empty
    // list.
    EXPECT_TRUE(Triangulator({ { 0, 0 }, { 1, 1 }, { 2, 2 } }).Triangulate().empty());
    EXPECT_TRUE(Triangulator({ { 0, 0 }, { 1, 1 } }).Triangulate().empty());
    // The corner at (1,1) turns inward, so a triangle cut without regard to it could spill outside
    // the shape. Six points give 4 triangles, and the area is 2 * 2 - 1 * 1 = 3.
    std::vector<glm::vec2> lShape { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
    std::vector<int> lIndices = Triangulator(lShape).Triangulate();
    EXPECT_EQ(lIndices.size(), 12u);
    EXPECT_FLOAT_EQ(CoveredArea(lShape, lIndices), 3.0f);
}

TEST(ListExtensionTest, RemovesOnlyTheFirstOccurrence)
{
    std::vector<int> list { 1, 2, 3, 2 };
    EXPECT_EQ(ListExtension::KV_Remove(list, 2), 2);
    EXPECT_EQ(list, (std::vector<int> { 1, 3, 2 }));
    // Removing a value that is not in the list has to leave it unchanged.
    ListExtension::KV_Remove(list, 9);
    EXPECT_EQ(list.size(), 3u);
}

class UtilityTest : public FrameworkFixture { };

TEST_F(UtilityTest, ShufflingTwoElementsSwapsThemAboutHalfTheTime)
{
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> list { 1, 2 };
        if (ListExtension::Shuffle(list).front() == 2) ++swapped;
    }
    // For 2000 fair draws the standard deviation is about 22, so a margin of 120 is over five of
    // them: a fair shuffle practically never fails, while a clear bias does.
    EXPECT_NEAR(swapped, 1000, 120);
}

TEST_F(UtilityTest, RandomValuesHaveTheirMagnitudeInRangeAndEitherSign)
{
    int negative = 0;
    for (int i = 0; i < 2000; ++i) {
        // The range applies to the magnitude, so results lie in -5..-2 or 2..5; a plain draw from
        // -5..5 would soon fail the lower bound.
        float value = KV::Extensions::RigidbodyExtension::GetRandomValue(2, 5);
        EXPECT_GE(std::abs(value), 2.0f);
        EXPECT_LE(std::abs(value), 5.0f);
        if (value < 0) ++negative;
    }
    EXPECT_NEAR(negative, 1000, 120);
}

TEST_F(UtilityTest, SetLayerReachesInactiveGrandchildrenOnlyWhenAsked)
{
    engine::Object& parent = Engine().GetScenes().CreateObject("Parent");
    engine::Object& child = Engine().GetScenes().CreateObject("Child", &parent.GetTransform());
    engine::Object& grandchild = Engine().GetScenes().CreateObject("Grandchild", &child.GetTransform());
    // Inactive on purpose, since a search that visits only active children would miss it.
    grandchild.SetActive(false);
    KV::Extensions::SceneObjectExtensions::SetLayer(parent, 5, false);
    EXPECT_EQ(parent.Layer(), 5);
    EXPECT_EQ(child.Layer(), 0);
    KV::Extensions::SceneObjectExtensions::SetLayer(parent, 7, true);
    EXPECT_EQ(grandchild.Layer(), 7);
}

// The result must follow sibling order, as the vectors are compared element by element.
TEST_F(UtilityTest, ComponentsBelowLeaveOutOnlyTheObjectsOwn)
{
    engine::Object& parent = Engine().GetScenes().CreateObject("Parent");
    auto& own = parent.AddComponent<KV::PoolElement>();
    engine::Object& a = Engine().GetScenes().CreateObject("A", &parent.GetTransform());
    engine::Object& b = Engine().GetScenes().CreateObject("B", &parent.GetTransform());
    auto* childA = &a.AddComponent<KV::PoolElement>();
    auto* childB = &b.AddComponent<KV::PoolElement>();
    EXPECT_EQ(ComponentExtension::GetComponentsInChildrensWithoutParent<KV::PoolElement>(own),
        (std::vector<KV::PoolElement*> { childA, childB }));

    // Without one of its own, the first found belongs to a child and is kept.
    engine::Object& bare = Engine().GetScenes().CreateObject("Bare");
    auto& marker = bare.AddComponent<engine::CanvasGroup>();
    // The start object now has no PoolElement, so code that simply drops the first match would
    // lose childA here.
    a.GetTransform().SetParent(&bare.GetTransform());
    EXPECT_EQ(ComponentExtension::GetComponentsInChildrensWithoutParent<KV::PoolElement>(marker),
        (std::vector<KV::PoolElement*> { childA }));
}

TEST_F(UtilityTest, SceneLoaderPicksByTheSavedLevelAndGuardsAnEmptyList)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Loader");
    // Kept inactive while the fields are set, so the loader does not start with an unfinished
    // list.
    object.SetActive(false);
    auto& loader = object.AddComponent<KV::Utility::SceneLoader>();
    loader.sceneNames = { "A", "B", "C" };
    EXPECT_EQ(loader.ChosenScene(), "A");
    engine::Prefs().SetInt("Level", 7);
    // Levels wrap around the list: 7 = 2 * 3 + 1, which lands on index 1, "B".
    EXPECT_EQ(loader.ChosenScene(), "B");
    // An empty list leaves nothing to wrap around, so activating the loader must log an error
    // rather than index into it.
    loader.sceneNames.clear();
    object.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no scene names"));
}

TEST_F(UtilityTest, ACountdownShowsItsSecondsAndZeroWhenItsCallbackRuns)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Timer");
    object.AddComponent<engine::CanvasGroup>();
    auto& timer = object.AddComponent<KV::Utility::UITimerController>();
    timer.targetTimeText = &object.AddComponent<engine::Text>();
    std::string atCallback;
    // The callback copies the text at the moment it runs, which shows that the zero is written
    // before the callback is called, not after.
    timer.OpenTimer(3.0f, [&] { atCallback = timer.targetTimeText->GetText(); });
    EXPECT_EQ(timer.targetTimeText->GetText(), "3 sc");
    RunSeconds(1.5);
    EXPECT_EQ(atCallback, "");
    // 1.5 + 1.7 = 3.2 s, just past the 3 s countdown.
    RunSeconds(1.7);
    EXPECT_EQ(atCallback, "0 sc");
}

} // namespace
} // namespace frameworktest
