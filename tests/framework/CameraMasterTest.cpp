/*
 * Tests how a camera rig picks its active virtual camera, by bus event or direct call, and how it
 * blends the field of view. Rig creates the hub, adds two inactive child cameras with a state
 * record apiece, and then starts the rig as a finished scene load would. The tests judge the
 * result by which camera objects are active.
 */
#include <gtest/gtest.h>

#include "framework/camera/CameraMaster.h"
#include "platform/camera/CameraTypes.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace frameworktest {
namespace {

class CameraMasterTest : public FrameworkFixture {
protected:
    // A default camera and a finish camera armed by `finishName` on the construction's end.
    KV::CameraMaster& Rig(const std::string& finishName = "Finish Camera")
    {
        // The types may already be registered, so they are added only when the lookup finds
        // nothing.
        if (!Engine().GetRegistry().Find("VirtualCamera")) camera::RegisterTypes(Engine().GetRegistry());
        Hub();
        engine::Object& object = Engine().GetScenes().CreateObject("Rig");
        auto& rig = object.AddComponent<KV::CameraMaster>();
        for (const char* name : { "Default", "Finish" }) {
            engine::Object& camera = Engine().GetScenes().CreateObject(name, &object.GetTransform());
            // Starting inactive means that a camera found active later was switched on by the rig.
            camera.SetActive(false);
            KV::CameraState state;
            // One side is turned into a std::string because comparing two char pointers would
            // compare addresses, not text.
            state.name = name == std::string("Default") ? "DefaultCamera" : finishName;
            state.camera = &camera.AddComponent<camera::VirtualCamera>();
            state.registerToEvent = name != std::string("Default");
            // Both records carry the event, but only the finish camera has registerToEvent set, so
            // the default one must not react to it.
            state.targetEvents = { EventTypes::OnFinishConstrucktion };
            rig.cameras.push_back(state);
        }
        // Comes after the records are filled in, because this call activates the default camera
        // and arms the event.
        rig.OnSceneLoadComplete();
        return rig;
    }

    bool Active(KV::CameraMaster& rig, size_t index) { return rig.cameras[index].camera->GetObject().ActiveSelf(); }
};

TEST_F(CameraMasterTest, TheFinishCameraTakesOverWhenTheConstructionEnds)
{
    auto& rig = Rig();
    EXPECT_TRUE(Active(rig, 0));
    EXPECT_FALSE(Active(rig, 1));
    KV::MainManager::Instance().EventManager().InvokeEvent(EventTypes::OnFinishConstrucktion, nullptr);
    EXPECT_FALSE(Active(rig, 0));
    EXPECT_TRUE(Active(rig, 1));
    EXPECT_EQ(rig.CurrentCamera(), rig.cameras[1].camera.Get());
}

TEST_F(CameraMasterTest, TwoSwitchesInOneFrameLeaveOnlyTheLastCameraActive)
{
    auto& rig = Rig();
    rig.SetCamera(KV::CameraStates::FinishCamera, true);
    // No frame runs between the two calls, so the switch back must deactivate the finish camera at
    // once.
    rig.SetCamera(KV::CameraStates::DefaultCamera, true);
    EXPECT_TRUE(Active(rig, 0));
    EXPECT_FALSE(Active(rig, 1));
}

TEST_F(CameraMasterTest, AStateNameThatIsNoCameraIsLoggedAndLeftUnarmed)
{
    // The capture has to exist before Rig, which is where the error is logged.
    support::ConsoleCapture console(Engine().GetConsole());
    auto& rig = Rig("Sunset Camera");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "'Sunset Camera' is not a camera state"));
    EXPECT_TRUE(Active(rig, 0)) << "the scene start goes on";
    KV::MainManager::Instance().EventManager().InvokeEvent(EventTypes::OnFinishConstrucktion, nullptr);
    EXPECT_TRUE(Active(rig, 0));
    EXPECT_FALSE(Active(rig, 1));
}

TEST_F(CameraMasterTest, AnImmediateLensChangeStopsARunningBlend)
{
    auto& rig = Rig();
    rig.SetFov(90.0f, 1.0f, tween::Ease::Linear);
    RunSeconds(0.5);
    float halfway = rig.CurrentCamera()->FieldOfView();
    // Half of the one-second blend has run, so the value must lie strictly inside the range.
    EXPECT_GT(halfway, 60.0f);
    EXPECT_LT(halfway, 90.0f);
    rig.SetFov(40.0f);
    // The old blend had about 0.5 s left. Had it survived, it would have ended at 90 within this
    // second.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(rig.CurrentCamera()->FieldOfView(), 40.0f);
}

} // namespace
} // namespace frameworktest
