/*
 * Checks that a follower carries its object along a path at a set speed, in world space, and
 * reports the end. The path is 6 units long and the speed is 3 per second, so a full run takes two
 * seconds. Restart places the follower, running frames moves it, and EndReached adds to ends. The
 * last test uses the same path for a mesh's clip range.
 */
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplinePath.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

class FollowerTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Object& road = engine::Scenes().CreateObject("Road");
        road.GetTransform().SetPosition({ 0, 0, 10 });
        path = &road.AddComponent<spline::SplinePath>();
        path->SetType(spline::PathType::Linear);
        path->SetPoints({ { 0, 0, 0 }, { 6, 0, 0 } }); // local: the road sits 10 along z
        follower = &engine::Scenes().CreateObject("Truck").AddComponent<spline::SplineFollower>();
        follower->SetSpline(path);
        follower->SetFollowSpeed(3.0f);
        follower->EndReached() += base::Delegate<void()>::From([this] { ++ends; });
    }

    spline::SplinePath* path = nullptr;
    spline::SplineFollower* follower = nullptr;
    int ends = 0;
};

TEST_F(FollowerTest, TravelsAtItsSpeedFacingAlongThePathInWorldSpace)
{
    follower->Restart(0.0);
    RunSeconds(1.0);
    // One second covers 3 of the 6 units. The tolerance of 0.01 is 0.06 units, slightly more than
    // one frame's travel at 60 frames per second.
    EXPECT_NEAR(follower->Percent(), 0.5, 0.01);
    glm::vec3 position = follower->GetTransform().Position();
    EXPECT_NEAR(position.x, 3.0f, 0.05f);
    // The points have z = 0, so a 10 here shows that the road's own position was applied.
    EXPECT_NEAR(position.z, 10.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(follower->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(FollowerTest, StopsAtTheEndAndCallsBackOnce)
{
    follower->Restart(0.5);
    // The remaining 3 units take one second, so the follower then stands at the end for two more,
    // where the callback must not repeat.
    RunSeconds(3.0);
    EXPECT_DOUBLE_EQ(follower->Percent(), 1.0);
    EXPECT_NEAR(follower->GetTransform().Position().x, 6.0f, 1e-4f);
    EXPECT_EQ(ends, 1);
    // Switching following off and on at the end must not count as arriving again.
    follower->SetFollow(false);
    follower->SetFollow(true);
    RunSeconds(1.0);
    EXPECT_EQ(ends, 1);

    // A restart runs the path again, from the new start.
    follower->Restart(0.9);
    RunSeconds(1.0);
    EXPECT_EQ(ends, 2);
    // Without an argument it goes back to the last start given, 0.9, and not to 0.
    follower->Restart();
    EXPECT_DOUBLE_EQ(follower->Percent(), 0.9);
}

TEST_F(FollowerTest, HoldsStillWhenFollowingIsOffOrTimeStands)
{
    follower->Restart(0.25);
    follower->SetFollow(false);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(follower->Percent(), 0.25);
    follower->SetFollow(true);
    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(follower->Percent(), 0.25);
}

TEST_F(FollowerTest, RebuildTakesUpAMovedPath)
{
    follower->Restart(0.0);
    // With following off, Rebuild alone can bring the truck to the moved path.
    follower->SetFollow(false);
    path->GetTransform().SetPosition({ 0, 5, 10 });
    EXPECT_NEAR(follower->GetTransform().Position().y, 0.0f, 1e-4f);
    follower->Rebuild();
    EXPECT_NEAR(follower->GetTransform().Position().y, 5.0f, 1e-4f);
}

TEST_F(FollowerTest, MeshKeepsItsClipRangeWithinThePath)
{
    spline::SplineMesh& mesh = path->GetObject().AddComponent<spline::SplineMesh>();
    mesh.SetSpline(path);
    EXPECT_DOUBLE_EQ(mesh.ClipFrom(), 0.0);
    EXPECT_DOUBLE_EQ(mesh.ClipTo(), 1.0);
    // The upper end is cut to 1.0 and the lower one kept, so a range partly outside is not
    // refused.
    mesh.SetClipRange(0.4, 1.7);
    EXPECT_DOUBLE_EQ(mesh.ClipFrom(), 0.4);
    EXPECT_DOUBLE_EQ(mesh.ClipTo(), 1.0);
    EXPECT_EQ(mesh.Spline().Get(), path);
}

} // namespace
