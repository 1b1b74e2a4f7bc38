/*
 * Checks tweens driven by engine frames: under a stopped time scale, with a destroyed target, and
 * on a widget. The fixture installs the tween runner after the base SetUp, which has to provide
 * the engine first. From then on a tween runs without being kept or started by hand, as the frames
 * advance.
 */
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/UiTweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using tween::Ease;

class EngineTweenTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        tween::Install(Engine());
    }

    engine::Transform& Make(const char* name) { return engine::Scenes().CreateObject(name).GetTransform(); }
};

TEST_F(EngineTweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero)
{
    engine::Transform& scaled = Make("Scaled");
    engine::Transform& unscaled = Make("Unscaled");
    tween::LocalMove(scaled, { 1, 0, 0 }, 0.5f).SetEase(Ease::Linear);
    // The two tweens differ in time mode alone, so the pause explains any difference between them.
    tween::LocalMove(unscaled, { 1, 0, 0 }, 0.5f).SetEase(Ease::Linear).SetTimeMode(tween::TimeMode::Unscaled);
    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(scaled.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(unscaled.LocalPosition(), glm::vec3(1, 0, 0));
    Engine().GetClock().SetTimeScale(1.0f);
    // The scaled tween was held, not dropped, and now runs its full half second.
    RunSeconds(1.0);
    EXPECT_EQ(scaled.LocalPosition(), glm::vec3(1, 0, 0));
}

TEST_F(EngineTweenTest, ATweenWhoseObjectIsDestroyedDiesSilently)
{
    engine::Transform& target = Make("Target");
    bool completed = false;
    tween::Sequence s = tween::Sequence::Create();
    s.Append(tween::PunchScale(target, glm::vec3(0.5f), 1.0f, 6, 1.0f)).OnComplete([&] { completed = true; });
    RunSeconds(0.25);
    // The punch is a quarter through its one second, and the two seconds below would be ample for
    // it to complete.
    engine::Destroy(target.GetObject());
    RunSeconds(2.0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(s.IsActive());
    // The dead sequence must also leave the runner, not just stop.
    EXPECT_EQ(tween::Runner().Count(), 0u);
}

TEST_F(EngineTweenTest, WidgetTweensAndTheVirtualClockAreDeterministic)
{
    engine::Object& panel = engine::Scenes().CreateObject("Panel");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::MoveY(panel.GetTransform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    RunFrames(30); // half a second at 60 frames per second
    // With linear eases half the time is half the way: alpha goes from 1 to 0.5, and y from 0 to
    // 1.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(panel.GetTransform().Position().y, 1.0f, 1e-4f);
}

} // namespace
