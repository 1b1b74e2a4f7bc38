/*
 * Checks single tweens: start value, easing, delay, loops, kill and complete, time modes, and the
 * punch, jump and path variants. Tests create a tween on a local or fixture value, step the shared
 * runner by fixed frames, and compare the value with one worked out by hand. Tweens register with
 * the runner on creation, so a test may drop the handle and still see them move. The fixture
 * clears the runner around each test, because leftover tweens would write through references to
 * dead objects.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using tween::Ease;
using tween::Tween;

class TweenTest : public testing::Test {
protected:
    void SetUp() override { tween::Runner().KillAll(); }
    void TearDown() override { tween::Runner().KillAll(); }

    // Steps game and unscaled time alike, in frames of `frame` seconds.
    static void Advance(float seconds, float frame = 0.05f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame)
            tween::Runner().Step(frame, frame);
    }

    Tween Value(float end, float duration)
    {
        // No ease is set here, so tests that need proportional values at intermediate times must
        // ask for Linear themselves.
        return tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0.0f;
    int completions = 0;
};

TEST_F(TweenTest, RunsFromTheValueReadAtStartToTheEndAndCompletesOnce)
{
    Value(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] { ++completions; });
    Advance(0.25f);
    value = 4.0f; // changed during the delay: the tween starts from here
    Advance(0.75f);
    // After 1 s in total, half the time went to the delay and half to the tween: 4 + (10 - 4) *
    // 0.5 = 7.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Stepping well past the end shows that the callback does not fire again and that the runner
    // has dropped the tween.
    Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tween::Runner().Count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad)
{
    Value(1.0f, 1.0f);
    Advance(0.5f);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd)
{
    Tween killed = Value(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    Advance(0.5f);
    killed.Kill();
    Advance(1.0f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(killed.IsActive());

    Tween completed = Value(20.0f, 1.0f).OnComplete([this] { ++completions; });
    Advance(0.2f);
    // With true, the kill first jumps to the end value and fires the completion callback.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
    // The handle now refers to a finished tween, so neither call may raise the count a second
    // time.
    completed.Complete();
    completed.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteDuringTheDelayStillStartsFromTheCurrentValue)
{
    value = 3.0f;
    Tween t = Value(8.0f, 1.0f).SetDelay(2.0f).OnComplete([this] { ++completions; });
    // The delay has not run out, so the tween must still take its start value and reach the end
    // within this call.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    Tween().Kill(true); // an empty handle ignores everything
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait)
{
    float unscaled = 0.0f;
    Value(1.0f, 1.0f).SetEase(Ease::Linear);
    tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTimeMode(tween::TimeMode::Unscaled);
    // Game time stands still while unscaled time gains 0.1 s per step, 0.5 s in all.
    for (int i = 0; i < 5; ++i)
        tween::Runner().Step(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartAndEndlessLoopsNeverComplete)
{
    Value(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2).OnComplete([this] { ++completions; });
    Advance(1.25f);
    // A quarter of the second pass gives 2.5, so the loop restarted from 0 instead of going on
    // from 10.
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);

    value = 0.0f;
    Tween endless = Value(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([this] { ++completions; });
    Advance(10.5f);
    // Ten whole passes and half of the eleventh have run.
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(endless.IsActive());
    // Completing an endless tween by hand ends it at its end value and does fire the callback; the
    // count of 2 includes the earlier looped tween.
    endless.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, DiesSilentlyOnceItsLinkIsGone)
{
    bool alive = true;
    Tween t = Value(10.0f, 1.0f).SetAlive([&] { return alive; }).OnComplete([this] { ++completions; });
    Advance(0.5f);
    float before = value;
    alive = false;
    Advance(1.0f);
    // The tween died when its link went, so completing it now must neither move the value nor call
    // back.
    t.Complete();
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenStartedFromACallbackRunsFromTheNextStep)
{
    Value(1.0f, 0.1f).OnComplete([this] { Value(5.0f, 0.1f).SetEase(Ease::Linear); });
    // This step finishes the first tween exactly, and the tween created in its callback must not
    // move within the same step.
    tween::Runner().Step(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    tween::Runner().Step(0.05f, 0.05f);
    // Half of the new tween's 0.1 s has passed, which puts it midway between 1 and 5.
    EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortestWay)
{
    glm::quat rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    glm::quat target = glm::angleAxis(glm::radians(350.0f), glm::vec3(0, 1, 0));
    tween::To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, target, 1.0f)
        .SetEase(Ease::Linear);
    Advance(0.5f);
    // From 10 to 350 degrees the short way is 20 degrees through zero, so halfway is no rotation;
    // the long way would be at 180.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 0.0f, 0.1f);
}

TEST_F(TweenTest, PunchSwingsAndSettlesBackOnTheStart)
{
    glm::vec3 scale(1.0f);
    auto punch = [&](float elasticity) {
        return tween::Punch<glm::vec3>(
            [&] { return scale; }, [&](const glm::vec3& s) { scale = s; }, glm::vec3(0.2f), 0.5f, 6, elasticity)
            .SetEase(Ease::Linear);
    };
    punch(1.0f);
    float highest = 1.0f;
    float lowest = 1.0f;
    // The 100 steps of 0.005 s cover the whole 0.5 s punch, finely enough to catch the peaks on
    // both sides.
    for (int i = 0; i < 100; ++i) {
        tween::Runner().Step(0.005f, 0.005f);
        highest = std::max(highest, scale.x);
        lowest = std::min(lowest, scale.x);
    }
    EXPECT_GT(highest, 1.15f);
    EXPECT_LT(lowest, 0.85f);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);

    // Completing a running punch restores the rest scale, so a new punch never drifts.
    Tween first = punch(0.0f);
    Advance(0.1f, 0.01f);
    EXPECT_GT(scale.x, 1.0f);
    first.Complete();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    punch(0.0f);
    for (int i = 0; i < 100; ++i) {
        tween::Runner().Step(0.005f, 0.005f);
        // With zero elasticity the value swings only to the punched side, so it may not fall below
        // the start beyond float rounding.
        EXPECT_GE(scale.x, 1.0f - 1e-6f);
    }
}

TEST_F(TweenTest, JumpHopsOverTheStraightLine)
{
    glm::vec3 position(0.0f);
    tween::Jump([&] { return position; }, [&](const glm::vec3& p) { position = p; }, glm::vec3(4, 0, 0), 2.0f, 2, 1.0f)
        .SetEase(Ease::Linear);
    Advance(0.25f);
    // Two hops in one second last 0.5 s each, so 0.25 s is the top of the first hop, a quarter of
    // the way along x.
    EXPECT_NEAR(position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(position.y, 2.0f, 1e-3f);
    Advance(0.25f);
    EXPECT_NEAR(position.y, 0.0f, 1e-3f);
    Advance(0.5f);
    EXPECT_EQ(position, glm::vec3(4, 0, 0));
}

TEST_F(TweenTest, SpeedBasedPathTakesItsLengthOverTheSpeed)
{
    glm::vec3 position(0.0f);
    int updates = 0;
    Tween t = tween::PathTo([&] { return position; }, [&](const glm::vec3& p) { position = p; },
        { glm::vec3(3, 0, 0), glm::vec3(3, 4, 0) }, 2.0f, { spline::PathType::Linear, 10, true })
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { ++updates; });
    // The two legs measure 3 and 4, and 7 units at a speed of 2 take 3.5 s.
    EXPECT_FLOAT_EQ(t.Duration(), 3.5f);
    Advance(2.5f);
    // After 2.5 s, 5 units are covered: the whole first leg and 2 units up the second.
    EXPECT_NEAR(position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(position.y, 2.0f, 1e-3f);
    Advance(1.0f);
    EXPECT_EQ(position, glm::vec3(3, 4, 0));
    // 3.5 s in frames of 0.05 s is 70 steps, each with one update, the finishing one included.
    EXPECT_EQ(updates, 70);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughEveryPoint)
{
    glm::vec3 position(0.0f);
    std::vector<glm::vec3> points { { 1, 1, 0 }, { 2, 0, 0 }, { 3, 1, 1 } };
    Tween t = tween::PathTo([&] { return position; }, [&](const glm::vec3& p) { position = p; }, points, 1.0f,
        { spline::PathType::CatmullRom, 10, false });
    t.Complete();
    // The comparison is exact, so completing has to land on the last point itself, not on a curve
    // sample close to it.
    EXPECT_EQ(position, points.back());
}

} // namespace
