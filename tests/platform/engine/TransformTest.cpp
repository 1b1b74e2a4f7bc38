/*
 * Tests the poses of transforms in a hierarchy and moves within it. The tests build small trees
 * through Make, change them by local or world setters, and compare what is read back, with a
 * tolerance where rotations bring rounding. The longest one compares a changed chain with a chain
 * built afresh from the same local poses, which exposes a world pose that was kept too long.
 * Sibling order, paths and a refused move are checked on the same kind of tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
protected:
    // A parent at (10, 0, 0), turned 90 degrees about y, scaled 2.
    engine::Transform& MakeParent()
    {
        engine::Transform& parent = Make("Parent").GetTransform();
        parent.SetLocalPosition({ 10, 0, 0 });
        parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        parent.SetLocalScale(glm::vec3(2.0f));
        return parent;
    }

    std::vector<std::string> ChildNames(const engine::Transform& parent)
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            names.push_back(parent.GetChild(i).Name());
        return names;
    }
};

TEST_F(TransformTest, WorldPoseComposesTheParents)
{
    engine::Transform& parent = MakeParent();
    engine::Transform& child = Make("Child", &parent.GetObject()).GetTransform();
    // The offset is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, which gives (12, 0,
    // 0) in the world.
    child.SetLocalPosition({ 0, 0, 1 });
    // Forward of a parent turned 90 degrees about y is +x; the parent's scale doubles the offset.
    ExpectNear(child.Position(), { 12, 0, 0 });
    ExpectNear(child.Forward(), { 1, 0, 0 });
    ExpectNear(child.LossyScale(), glm::vec3(2.0f));

    // Back through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), the turn about y leaves it
    // alone, and the scale of 2 halves it to (0, 2, 0).
    child.SetPosition({ 10, 4, 0 });
    ExpectNear(child.LocalPosition(), { 0, 2, 0 });
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    // glm's constructor takes w first, so this is the identity. Set as a world rotation, it must
    // cancel the parent's 90 degrees.
    child.SetRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(child.Forward(), { 0, 0, 1 });
}

// The world pose is kept between reads; every change above or at a transform must show in it,
// exactly as a hierarchy built fresh with the same local poses gives it.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveIt)
{
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    // Matrix, rotation, scale, position and forward axis as one list of numbers.
    auto world = [](const engine::Transform& t) {
        std::vector<float> numbers;
        const glm::mat4& matrix = t.LocalToWorldMatrix();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                numbers.push_back(matrix[column][row]);
        glm::quat rotation = t.Rotation();
        for (float n : { rotation.w, rotation.x, rotation.y, rotation.z })
            numbers.push_back(n);
        for (glm::vec3 v : { t.LossyScale(), t.Position(), t.Forward() })
            for (int axis = 0; axis < 3; ++axis)
                numbers.push_back(v[axis]);
        return numbers;
    };
    // ASSERT leaves the lambda when the lengths differ, before the loop could index past the
    // shorter list.
    auto expectSame = [](const std::vector<float>& actual, const std::vector<float>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "number " << i;
    };
    // Builds the poses from root to leaf, each object a child of the one before, and returns the
    // leaf's transform. The list must not be empty, or `parent` would still be null at the end.
    auto chainOf = [&](const std::vector<Pose>& poses, const char* prefix) {
        engine::Object* parent = nullptr;
        for (const Pose& pose : poses) {
            engine::Object& made = Make(prefix, parent);
            made.GetTransform().SetLocalPosition(pose.position);
            made.GetTransform().SetLocalRotation(pose.rotation);
            made.GetTransform().SetLocalScale(pose.scale);
            parent = &made;
        }
        return &parent->GetTransform();
    };
    // Climbs from the leaf and inserts at the front, so the list comes out root first, as chainOf
    // needs it. It follows the parents as they are now, so it also works after a reparent.
    auto localsOf = [](const engine::Transform& leaf) {
        std::vector<Pose> poses;
        for (const engine::Transform* at = &leaf; at; at = at->Parent())
            poses.insert(poses.begin(), { at->LocalPosition(), at->LocalRotation(), at->LocalScale() });
        return poses;
    };
    // The tilted axis keeps this turn from commuting with the root's turn about y, so a wrong
    // order of multiplication gives different numbers.
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 0)));
    struct Case {
        const char* name;
        std::function<void(engine::Transform& root, engine::Transform& middle, engine::Transform& leaf)> change;
    };
    // The changes touch each level of the chain, through local and world setters and through
    // reparenting. The last case makes sure that a change at the leaf does not hide an earlier one
    // at the root.
    const std::vector<Case> cases = {
        { "root moves",
            [](auto& root, auto&, auto&) {
                root.SetLocalPosition({ 3, -1, 2 });
            } },
        { "root turns", [&](auto& root, auto&, auto&) { root.SetLocalRotation(turn); } },
        { "root scales",
            [](auto& root, auto&, auto&) {
                root.SetLocalScale({ 1, 3, 0.5f });
            } },
        { "middle placed in the world",
            [](auto&, auto& middle, auto&) {
                middle.SetPosition({ -4, 5, 6 });
            } },
        { "middle turned in the world", [&](auto&, auto& middle, auto&) { middle.SetRotation(turn); } },
        { "leaf looks",
            [](auto&, auto&, auto& leaf) {
                leaf.LookAt({ 9, 9, 9 });
            } },
        { "middle to the root keeping its pose", [](auto&, auto& middle, auto&) { middle.SetParent(nullptr); } },
        { "middle to the root keeping its locals",
            [](auto&, auto& middle, auto&) { middle.SetParent(nullptr, false); } },
        { "leaf under the root", [](auto& root, auto&, auto& leaf) { leaf.SetParent(&root, false); } },
        { "root turns, then the leaf moves",
            [&](auto& root, auto&, auto& leaf) {
                root.SetLocalRotation(turn);
                leaf.SetLocalPosition({ 0, 1, 0 });
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& leaf =
            *chainOf({ { { 10, 0, 0 }, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), glm::vec3(2) },
                         { { 0, 0, 1 }, glm::quat(1, 0, 0, 0), { 1, 2, 1 } }, { { 1, 1, 1 }, turn, glm::vec3(1) } },
                "Kept");
        // Both are fetched before the change, as some cases alter Parent().
        engine::Transform& middle = *leaf.Parent();
        engine::Transform& root = *middle.Parent();
        // Without these reads no pose would be kept yet, and a change that fails to reach the
        // descendants would go unnoticed.
        for (engine::Transform* t : { &root, &middle, &leaf })
            world(*t); // every world pose kept before the change
        c.change(root, middle, leaf);
        // The fresh chain takes the locals as they are after the change, so its poses owe nothing
        // to earlier reads. Middle is compared separately because the leaf may have been moved out
        // from under it.
        expectSame(world(leaf), world(*chainOf(localsOf(leaf), "Fresh")));
        expectSame(world(middle), world(*chainOf(localsOf(middle), "Fresh")));
    }
}

TEST_F(TransformTest, ReparentKeepsTheWorldPoseOrTheLocalOne)
{
    engine::Transform& parent = MakeParent();
    for (bool keepWorld : { true, false }) {
        SCOPED_TRACE(keepWorld ? "keep world" : "keep local");
        engine::Transform& moved = Make("Moved").GetTransform();
        moved.SetLocalPosition({ 1, 2, 3 });
        moved.SetParent(&parent, keepWorld);
        EXPECT_EQ(moved.Parent(), &parent);
        if (keepWorld) {
            ExpectNear(moved.Position(), { 1, 2, 3 });
            // Under a parent scaled 2, keeping a world scale of 1 means that the local scale
            // becomes 0.5.
            ExpectNear(moved.LossyScale(), glm::vec3(1.0f));
            ExpectNear(moved.Forward(), { 0, 0, 1 });
        } else {
            ExpectNear(moved.LocalPosition(), { 1, 2, 3 });
            // With the locals kept, (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and
            // moved to (16, 4, -2).
            ExpectNear(moved.Position(), parent.TransformPoint({ 1, 2, 3 }));
        }
        moved.SetParent(nullptr, true);
        EXPECT_EQ(moved.Parent(), nullptr);
        EXPECT_EQ(&moved.GetObject().GetScene(), &TestScene());
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndPathsFindThem)
{
    engine::Object& root = Make("Root");
    for (const char* name : { "A", "B", "C" })
        Make(name, &root);
    engine::Transform& transform = root.GetTransform();
    EXPECT_THAT(ChildNames(transform), ElementsAre("A", "B", "C"));

    // C goes from last to first. The indexes further down refer to the order at that moment: child
    // 0 is now C and child 1 is A, so the next move puts C under A.
    transform.GetChild(2).SetSiblingIndex(0);
    EXPECT_THAT(ChildNames(transform), ElementsAre("C", "A", "B"));
    transform.GetChild(0).SetParent(&transform.GetChild(1));
    EXPECT_THAT(ChildNames(transform), ElementsAre("A", "B"));

    // Find takes a path relative to the transform, while the scene's FindByPath starts at a root
    // object with a leading slash.
    EXPECT_EQ(transform.Find("A/C"), &transform.GetChild(0).GetChild(0));
    EXPECT_EQ(transform.Find("A/Missing"), nullptr);
    EXPECT_EQ(TestScene().FindByPath("/Root/A/C")->Path(), "/Root/A/C");
}

TEST_F(TransformTest, AnObjectCannotMoveUnderItsOwnDescendant)
{
    engine::Object& root = Make("Root");
    engine::Object& child = Make("Child", &root);
    // This would close a loop of parents, so it is refused with an error and both objects keep
    // their places.
    root.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "under its own descendant"));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget)
{
    engine::Transform& transform = Make("Eye").GetTransform();
    transform.SetPosition({ 1, 0, 1 });
    transform.LookAt({ 1, 0, 5 });
    ExpectNear(transform.Forward(), { 0, 0, 1 });
    transform.LookAt({ 4, 0, 1 });
    ExpectNear(transform.Forward(), { 1, 0, 0 });
    // The target is straight overhead, where a cross product of the direction with a y-up vector
    // is zero; forward must still come out as +y.
    transform.LookAt({ 1, 9, 1 });
    ExpectNear(transform.Forward(), { 0, 1, 0 });
}

} // namespace
} // namespace enginetest
