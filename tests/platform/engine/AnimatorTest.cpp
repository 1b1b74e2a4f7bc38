/*
 * Tests the animator's triggers, parameters, states and layers, and the evaluation of animation
 * curves. Setters take effect at once and can be read back directly, but a trigger is consumed
 * only when a frame evaluates the animator. The trigger tests therefore alternate between setting,
 * running frames and reading the consumed count. The curve test needs no engine and calls Evaluate
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/engine/render/Animator.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Animator;

class AnimatorTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        animator_ = &Engine().GetScenes().CreateObject("Rig").AddComponent<Animator>();
    }

    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedOnceByTheNextEvaluation)
{
    animator_->SetTrigger("HandShake");
    // A trigger is a flag, not a counter: two sets before a frame are consumed as one.
    animator_->SetTrigger("HandShake");
    EXPECT_TRUE(animator_->IsTriggerSet("HandShake"));
    RunFrames(1);
    EXPECT_FALSE(animator_->IsTriggerSet("HandShake"));
    // Further frames must not consume it again.
    RunFrames(2);
    EXPECT_EQ(animator_->TriggerConsumedCount("HandShake"), 1);

    animator_->SetTrigger("HandShake");
    // Cleared before any evaluation, so the count stays at the 1 from above.
    animator_->ResetTrigger("HandShake");
    RunFrames(1);
    EXPECT_EQ(animator_->TriggerConsumedCount("HandShake"), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsTriggerUntilEnabled)
{
    animator_->SetEnabled(false);
    animator_->SetTrigger("Open");
    // A disabled animator is not evaluated, so the trigger waits through these frames and is
    // consumed in the first one after enabling.
    RunFrames(2);
    EXPECT_TRUE(animator_->IsTriggerSet("Open"));
    animator_->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(animator_->TriggerConsumedCount("Open"), 1);
}

TEST_F(AnimatorTest, ParametersStatesAndLayers)
{
    animator_->SetFloat("Speed", 0.5f);
    animator_->SetBool("Run", true);
    animator_->SetInteger("Mode", 3);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator_->GetBool("Run"));
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator_->GetBool("Fall"));
    EXPECT_EQ(animator_->GetInteger("Mode"), 3);

    animator_->SetLayerCount(3);
    animator_->Play("Shoot", 2, 0.0f);
    // Without a layer the state goes to layer 0, so Shoot on layer 2 is not replaced.
    animator_->Play("Open");
    EXPECT_EQ(animator_->CurrentState(2), "Shoot");
    EXPECT_EQ(animator_->CurrentState(0), "Open");
    ASSERT_EQ(animator_->Plays().size(), 2u);
    EXPECT_EQ(animator_->Plays()[0].normalizedTime, 0.0f);

    animator_->SetLayerWeight(1, 0.7f);
    // Layer 0 has full weight without being set.
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0.7f);

    // Three layers make 0 to 2 the valid range. Layers 5 and -1 are each refused with a warning,
    // and no play is recorded.
    animator_->Play("Nowhere", 5);
    animator_->SetLayerWeight(-1, 1.0f);
    EXPECT_EQ(animator_->Plays().size(), 2u);
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(animator_->CurrentState(5).empty());
}

TEST(AnimationCurveTest, HermiteBetweenKeysFlatOutside)
{
    engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    // The line climbs 4 over a length of 2, so 0.5 gives 1. Before the first key and after the
    // last the end values hold: 0 at -1, 4 at 3.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

    // Keys out of order, flat tangents: a smooth step through the middle.
    engine::AnimationCurve step({ { 1, 1, 0, 0 }, { 0, 0, 0, 0 } });
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 0.5f);
    // Flat tangents reduce the Hermite form to 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(step.Evaluate(0.25f), 0.15625f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
}

} // namespace
