/*
 * Checks camera components by placing objects in a scene, running frames and measuring positions,
 * angles, canvas links and published shader values. At creates an object at a position, and Chase
 * uses it to build a chase camera with its anchors and target. AngleToTarget reports how many
 * degrees a view direction is off its goal. Cameras that close in gradually are compared with
 * small tolerances after enough time to settle, while values that are set outright are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "framework/camera/CameraConstraint.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/ChaseCam.h"
#include "framework/camera/DepthTexture.h"
#include "framework/camera/WorldBendUpdater.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

class CameraComponentsTest : public FrameworkFixture {
protected:
    engine::Object& At(const char* name, glm::vec3 position)
    {
        engine::Object& object = Engine().GetScenes().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A chase camera at the origin with two anchors, looking at a target ahead.
    KV::ChaseCam& Chase(float shakeDuration)
    {
        engine::Object& object = At("Chase", { 0.0f, 0.0f, 0.0f });
        auto& chase = object.AddComponent<KV::ChaseCam>();
        chase.shakeDuration = shakeDuration;
        // The anchors are created without a parent, so they do not travel with the camera whose
        // distance to them is measured.
        chase.moveTo = { &At("Near", { 0.0f, 2.0f, -4.0f }).GetTransform(),
            &At("Far", { 0.0f, 6.0f, -12.0f }).GetTransform() };
        chase.lookAt = &At("Target", { 0.0f, 0.0f, 10.0f }).GetTransform();
        return chase;
    }

    static float AngleToTarget(const engine::Transform& camera, glm::vec3 target)
    {
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN, hence the clamp. The target must not coincide with the camera, since a zero vector
        // cannot be normalised.
        return glm::degrees(std::acos(std::clamp(
            glm::dot(glm::normalize(target - camera.Position()), glm::normalize(camera.Forward())), -1.0f, 1.0f)));
    }
};

TEST_F(CameraComponentsTest, AChaseCameraClosesOnItsAnchorWithoutOvershootAndLooksAtItsTarget)
{
    KV::ChaseCam& chase = Chase(0.0f);
    engine::Transform& camera = chase.GetTransform();
    // Copied by value, so the distances below are measured against a fixed point.
    glm::vec3 anchor = chase.moveTo[0]->Position();
    float last = glm::distance(camera.Position(), anchor);
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        float now = glm::distance(camera.Position(), anchor);
        // Swinging past the anchor would show up as a distance that grows again. The 1e-5 absorbs
        // rounding only.
        ASSERT_LE(now, last + 1e-5f) << "frame " << frame;
        last = now;
    }
    EXPECT_LT(last, 0.01f);
    EXPECT_LT(AngleToTarget(camera, chase.lookAt->Position()), 0.1f);

    // Two anchors allow modes 0 and 1. Both 2 and -1 are refused, and the mode in force stays.
    chase.SetCameraMode(2);
    EXPECT_EQ(chase.CameraMode(), 0) << "there is no third anchor";
    chase.SetCameraMode(-1);
    EXPECT_EQ(chase.CameraMode(), 0);
    chase.SetCameraMode(1);
    RunSeconds(4.0);
    EXPECT_LT(glm::distance(camera.Position(), chase.moveTo[1]->Position()), 0.01f);
    // Finish moves the anchor of the mode in use, here from (0, 6, -12) to (-6, 0, 0), without
    // needing a frame to run.
    chase.Finish();
    EXPECT_EQ(chase.moveTo[1]->LocalPosition(), glm::vec3(-6.0f, 0.0f, 0.0f));
}

TEST_F(CameraComponentsTest, AChaseCameraShakeStartsWhereItWasAndThenItChasesAgain)
{
    KV::ChaseCam& chase = Chase(0.0f);
    // The camera settles first, so that movement after Shake comes from the shake and not from the
    // chase.
    RunSeconds(3.0);
    engine::Transform& camera = chase.GetTransform();
    glm::vec3 settled = camera.Position();
    // The camera shakes after this call even though Chase was given a shakeDuration of 0.
    chase.Shake();
    RunFrames(1);
    float first = glm::distance(camera.Position(), settled);
    EXPECT_GT(first, 0.0f);
    EXPECT_LE(first, chase.shakeAmount + 1e-4f) << "the shake starts where the camera was";
    glm::vec3 shaken = camera.Position();
    RunFrames(1);
    // The offset changes from frame to frame; a single fixed displacement would not pass.
    EXPECT_NE(camera.Position(), shaken);
    // Long enough for the rest of the shake and for the chase back to the anchor.
    RunSeconds(3.0);
    EXPECT_LT(glm::distance(camera.Position(), chase.moveTo[0]->Position()), 0.01f) << "the shake has ended";

    // The visible effect of this pair is on chaseTime, which is set to 2.0 and then to 0.5.
    chase.DisableRotation();
    EXPECT_FLOAT_EQ(chase.chaseTime, 2.0f);
    chase.EnableRotation();
    EXPECT_FLOAT_EQ(chase.chaseTime, 0.5f);
}

TEST_F(CameraComponentsTest, AFollowCameraClosesItsShareOfTheWayEachPhysicsStepAndNeverPassesTheSpot)
{
    // A speed of 0.125 leaves part of the way after the first frame. A speed of 3 asks for more
    // than the whole way, so it has to be capped at the spot instead of carrying the camera beyond
    // it.
    const struct {
        float smoothSpeed;
        bool arrivesAtOnce;
    } cases[] = { { 0.125f, false }, { 3.0f, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smoothSpeed);
        engine::Object& object = At("Follow", { 0.0f, 0.0f, 0.0f });
        auto& follow = object.AddComponent<KV::CameraController>();
        follow.target = &At("Car", { 10.0f, 0.0f, 10.0f }).GetTransform();
        follow.offset = { 0.0f, 5.0f, -5.0f };
        follow.smoothSpeed = c.smoothSpeed;
        // The target at (10, 0, 10) plus the offset (0, 5, -5).
        const glm::vec3 spot { 10.0f, 5.0f, 5.0f };
        RunFrames(1);
        float first = glm::distance(object.GetTransform().Position(), spot);
        // Compares two truth values, so the slow case fails if it arrives at once just as the fast
        // case fails if it does not.
        EXPECT_EQ(first < 1e-4f, c.arrivesAtOnce) << first;
        RunSeconds(2.0);
        EXPECT_LT(glm::distance(object.GetTransform().Position(), spot), 1e-3f);
        EXPECT_LT(AngleToTarget(object.GetTransform(), follow.target->Position()), 0.1f);
        // The next pass builds its own camera and car, so this follower must not keep running
        // beside them.
        Engine().GetScenes().Destroy(object);
    }
}

TEST_F(CameraComponentsTest, ACanvasTurnsWithTheMainCameraAndNamesItAsItsCamera)
{
    engine::Object& lone = At("Lone", {});
    lone.SetActive(false);
    lone.AddComponent<engine::Canvas>();
    lone.AddComponent<KV::CameraConstraint>().registerCameraToCanvas = true;
    lone.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(lone.GetComponent<engine::Canvas>()->WorldCamera(), nullptr) << "without a main camera it does nothing";

    engine::Object& eye = At("Eye", { 0.0f, 5.0f, -5.0f });
    eye.SetTag(engine::Camera::MainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    engine::Object& board = At("Board", {});
    // The board stays inactive until the canvas and the flag are in place. The camera is linked by
    // the time SetActive(true) returns, with no frame in between, so a flag set later would miss
    // that moment.
    board.SetActive(false);
    auto& canvas = board.AddComponent<engine::Canvas>();
    board.AddComponent<KV::CameraConstraint>().registerCameraToCanvas = true;
    board.SetActive(true);
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    eye.GetTransform().SetRotation(turned);
    RunFrames(1);
    // The dot product of two unit quaternions is 1 when they hold the same rotation with the same
    // sign.
    EXPECT_NEAR(glm::dot(board.GetTransform().Rotation(), turned), 1.0f, 1e-5f);

    board.GetComponent<KV::CameraConstraint>()->SetEnabled(false);
    // The camera turns back to no rotation, so a constraint that still ran would visibly pull the
    // board away from its 30 degrees.
    eye.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_NEAR(glm::dot(board.GetTransform().Rotation(), turned), 1.0f, 1e-5f) << "disabled, it stays";
}

TEST_F(CameraComponentsTest, TheDepthTextureIsTurnedOnAndTheWorldBendIsPublishedAfterEveryFrame)
{
    auto& camera = At("Eye", {}).AddComponent<engine::Camera>();
    camera.GetObject().AddComponent<KV::DepthTexture>();
    engine::Object& pivot = At("Pivot", { 1.0f, 2.0f, 3.0f });
    auto& bend = pivot.AddComponent<engine::WorldBendController>();
    bend.curvature = 0.25f;
    auto& updater = At("Updater", {}).AddComponent<KV::WorldBendUpdater>();
    // The updater runs these frames with no controller set and has to pass over them without
    // failing.
    RunFrames(3);
    EXPECT_EQ(camera.GetDepthTextureMode(), engine::DepthTextureMode::Depth);
    EXPECT_EQ(bend.ManualUpdates(), 0) << "no controller set";
    updater.curvedWorldController = &bend;
    RunFrames(3);
    // One update per frame since the controller was assigned; the three earlier frames are not
    // made up for.
    EXPECT_EQ(bend.ManualUpdates(), 3);
    // The pivot's position is published as a point, with 1 in the fourth component.
    EXPECT_EQ(
        engine::Shader::GetGlobalVector(engine::WorldBendController::PivotProperty), glm::vec4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(engine::WorldBendController::CurvatureProperty), 0.25f);
}

} // namespace
} // namespace frameworktest
