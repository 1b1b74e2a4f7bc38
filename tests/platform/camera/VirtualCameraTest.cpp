#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/CameraTypes.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/PresentationTypes.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/scenes/ContentJsonReader.h"

namespace {

using camera::VirtualCamera;
using engine::Object;

class VirtualCameraTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        Object& main = Make("Main Camera");
        main.SetTag(engine::Camera::MainCameraTag);
        main_ = &main.AddComponent<engine::Camera>();
        // The brain sits on the same object as the camera it drives.
        main.AddComponent<camera::CameraBrain>();
    }

    Object& Make(const std::string& name) { return Engine().GetScenes().CreateObject(name); }

    VirtualCamera& Virtual(const std::string& name, int priority, glm::vec3 position, float fov)
    {
        Object& object = Make(name);
        object.GetTransform().SetPosition(position);
        // The component is enabled when it is added, so the order of calls to this helper decides
        // ties between equal priorities.
        VirtualCamera& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.SetPriority(priority);
        virtualCamera.SetFieldOfView(fov);
        return virtualCamera;
    }

    // Owned by its scene object; the fixture only points to it.
    engine::Camera* main_ = nullptr;
};

TEST_F(VirtualCameraTest, HighestPriorityAmongActiveOnesDrivesTheMainCamera)
{
    VirtualCamera& wide = Virtual("Wide", 10, { 0, 10, -10 }, 70);
    VirtualCamera& close = Virtual("Close", 20, { 0, 2, -3 }, 40);
    // The choice reaches the main camera only in a frame. Priority 20 beats 10, so it takes the
    // close camera's place and view.
    RunFrames(1);
    EXPECT_TRUE(close.IsLive());
    EXPECT_EQ(main_->GetTransform().Position(), glm::vec3(0, 2, -3));
    EXPECT_FLOAT_EQ(main_->FieldOfView(), 40);

    // An inactive object drops out of the choice whatever its priority, which leaves the camera
    // with 10.
    close.GetObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(wide.IsLive());
    EXPECT_EQ(main_->GetTransform().Position(), glm::vec3(0, 10, -10));
    EXPECT_FLOAT_EQ(main_->FieldOfView(), 70);
}

TEST_F(VirtualCameraTest, OnEqualPriorityTheOneEnabledLastIsLive)
{
    VirtualCamera& first = Virtual("First", 10, { 1, 0, 0 }, 60);
    VirtualCamera& second = Virtual("Second", 10, { 2, 0, 0 }, 60);
    // Both have priority 10, so the later one wins. Selection is already up to date here, before
    // any frame has run.
    EXPECT_EQ(VirtualCamera::Live(), &second);
    // Switching off and on again counts as a new enabling and moves the first camera ahead of the
    // second.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), &first);
    first.GetObject().SetActive(false);
    second.GetObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
    // With no live camera the brain leaves the main camera alone, so a position set by hand
    // survives the frame.
    main_->GetTransform().SetPosition({ 5, 5, 5 });
    RunFrames(1);
    EXPECT_EQ(main_->GetTransform().Position(), glm::vec3(5, 5, 5));
}

TEST_F(VirtualCameraTest, CamerasMadeOrDestroyedAfterAQueryAreSeen)
{
    VirtualCamera& wide = Virtual("Wide", 10, { 0, 10, -10 }, 70);
    // Asking before the second camera exists matters: an answer remembered from this query must
    // not hide a camera made later.
    EXPECT_EQ(VirtualCamera::Live(), &wide);
    VirtualCamera& close = Virtual("Close", 20, { 0, 2, -3 }, 40);
    EXPECT_EQ(VirtualCamera::Live(), &close);
    Engine().GetScenes().Destroy(close.GetObject());
    // The frame lets the destruction take effect before the query, which must no longer return the
    // destroyed camera.
    RunFrames(1);
    EXPECT_EQ(VirtualCamera::Live(), &wide);
}

TEST_F(VirtualCameraTest, FramingKeepsTheFollowTargetAheadAtTheDistanceAndLookAtTurns)
{
    Object& car = Make("Car");
    car.GetTransform().SetPosition({ 0, 0, 20 });
    VirtualCamera& chase = Virtual("Chase", 10, { 0, 0, 0 }, 60);
    camera::FramingTransposer& framing = chase.GetObject().AddComponent<camera::FramingTransposer>();
    framing.SetCameraDistance(8);
    framing.SetTrackedObjectOffset({ 0, 1, 0 });
    chase.SetFollow(&car.GetTransform());
    RunFrames(1);
    // Target (0, 0, 20) plus offset (0, 1, 0) is (0, 1, 20). The camera looks along +z, so 8 units
    // back from there is (0, 1, 12).
    EXPECT_EQ(main_->GetTransform().Position(), glm::vec3(0, 1, 12));

    car.GetTransform().SetPosition({ 0, 0, 30 });
    RunFrames(1);
    // The target moved 10 along z and the camera moved with it in a single frame, from 12 to 22,
    // without lagging behind.
    EXPECT_EQ(main_->GetTransform().Position(), glm::vec3(0, 1, 22));

    Object& house = Make("House");
    // Same height and depth as the camera at (0, 1, 22), so the direction to the house is exactly
    // +x.
    house.GetTransform().SetPosition({ 10, 1, 22 });
    chase.SetLookAt(&house.GetTransform());
    RunFrames(1);
    glm::vec3 forward = main_->GetTransform().Forward();
    // The rotation is computed in floating point, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(VirtualCameraTest, SceneDataNamesTheCameraTypes)
{
    engine::RegisterPresentationTypes(Engine().GetRegistry());
    camera::RegisterTypes(Engine().GetRegistry());
    auto rigPrefab = engine::ContentJsonReader::Parse(R"({
        "name": "Rig",
        "components": [
            {"type": "VirtualCamera", "priority": 30, "fieldOfView": 35},
            {"type": "CameraNoise", "amplitudeGain": 0.5},
            {"type": "FramingTransposer", "cameraDistance": 4}
        ]})");
    Engine().GetAssets().AddPrefab("Rig", std::move(rigPrefab.value()));
    Object* rig = engine::Instantiate(Engine().GetAssets().GetPrefab("Rig"));
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(rig->GetComponent<VirtualCamera>()->Priority(), 30);
    EXPECT_FLOAT_EQ(rig->GetComponent<camera::CameraNoise>()->AmplitudeGain(), 0.5f);
    EXPECT_FLOAT_EQ(rig->GetComponent<camera::FramingTransposer>()->CameraDistance(), 4);
    RunFrames(1);
    EXPECT_FLOAT_EQ(main_->FieldOfView(), 35);
}

} // namespace
