#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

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
    child.SetLocalPosition({ 0, 0, 1 });
    // Forward of a parent turned 90 degrees about y is +x; the parent's scale doubles the offset.
    ExpectNear(child.Position(), { 12, 0, 0 });
    ExpectNear(child.Forward(), { 1, 0, 0 });
    ExpectNear(child.LossyScale(), glm::vec3(2.0f));

    child.SetPosition({ 10, 4, 0 });
    ExpectNear(child.LocalPosition(), { 0, 2, 0 });
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    child.SetRotation(glm::quat(1, 0, 0, 0));
    ExpectNear(child.Forward(), { 0, 0, 1 });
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
            ExpectNear(moved.LossyScale(), glm::vec3(1.0f));
            ExpectNear(moved.Forward(), { 0, 0, 1 });
        } else {
            ExpectNear(moved.LocalPosition(), { 1, 2, 3 });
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

    transform.GetChild(2).SetSiblingIndex(0);
    EXPECT_THAT(ChildNames(transform), ElementsAre("C", "A", "B"));
    transform.GetChild(0).SetParent(&transform.GetChild(1));
    EXPECT_THAT(ChildNames(transform), ElementsAre("A", "B"));

    EXPECT_EQ(transform.Find("A/C"), &transform.GetChild(0).GetChild(0));
    EXPECT_EQ(transform.Find("A/Missing"), nullptr);
    EXPECT_EQ(TestScene().FindByPath("/Root/A/C")->Path(), "/Root/A/C");
}

TEST_F(TransformTest, AnObjectCannotMoveUnderItsOwnDescendant)
{
    engine::Object& root = Make("Root");
    engine::Object& child = Make("Child", &root);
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
    transform.LookAt({ 1, 9, 1 });
    ExpectNear(transform.Forward(), { 0, 1, 0 });
}

} // namespace
} // namespace enginetest
