/*
 * Checks when subscriptions tied to a component or an object end, using real engine frames. The
 * fixture installs the streams in the engine, then creates one object with one component. The
 * first three tests count ticks around a disable, a deactivation or a destruction, and the last
 * checks a timer during a pause.
 */
#include "platform/rx/Observable.h"
#include "platform/rx/TriggerStreams.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Owner final : public engine::Behaviour { };

class LifetimeTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        rx::Install(Engine());
        object = &engine::Scenes().CreateObject("Owner");
        owner = &object->AddComponent<Owner>();
    }

    engine::Object* object = nullptr;
    Owner* owner = nullptr;
};

TEST_F(LifetimeTest, SubscriptionTiedToAComponentEndsWhenItIsDisabled)
{
    int ticks = 0;
    int timers = 0;
    rx::Disposable frames = rx::EveryUpdate().Subscribe([&] { ++ticks; });
    frames.EndOnDisable(*owner);
    rx::Timer(1.0f).Subscribe([&] { ++timers; }).EndOnDisable(*owner);
    RunFrames(3);
    EXPECT_EQ(ticks, 3);
    // Three frames fall far short of the timer's one second, so it is still pending here and must
    // be dropped along with the frame stream.
    owner->SetEnabled(false);
    RunFrames(1);
    owner->SetEnabled(true); // enabling again does not bring it back
    RunSeconds(2.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timers, 0);
    EXPECT_TRUE(frames.IsDisposed());
}

TEST_F(LifetimeTest, ADisableUndoneBeforeTheNextTickStillEndsTheSubscription)
{
    int ticks = 0;
    rx::EveryUpdate().Subscribe([&] { ++ticks; }).EndOnDisable(*owner);
    RunFrames(1);
    // No frame runs between these two calls, so sampling the enabled state at each tick would miss
    // the disable.
    owner->SetEnabled(false);
    owner->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(ticks, 1);
}

TEST_F(LifetimeTest, ObjectDeactivationAndDestructionEndTheirSubscriptions)
{
    int onDisable = 0;
    int onDestroy = 0;
    rx::EveryLateUpdate().Subscribe([&] { ++onDisable; }).EndOnDisable(*owner);
    rx::Interval(0.1f).Subscribe([&] { ++onDestroy; }).EndOnDestroy(*object);
    RunSeconds(0.5);
    object->SetActive(false);
    int disabledAt = onDisable;
    RunSeconds(0.5);
    EXPECT_EQ(onDisable, disabledAt);
    // About five ticks fit before the deactivation, so reaching 8 needs the interval to go on
    // after it.
    EXPECT_GE(onDestroy, 8); // deactivation does not end it
    engine::Destroy(*object);
    int destroyedAt = onDestroy;
    RunSeconds(0.5);
    EXPECT_EQ(onDestroy, destroyedAt);
}

TEST_F(LifetimeTest, RealTimeTimerEndsDuringAPause)
{
    bool fired = false;
    Engine().GetClock().SetTimeScale(0.0f);
    rx::Timer(0.5f, rx::TimeKind::Real).Subscribe([&] { fired = true; });
    RunSeconds(1.0);
    EXPECT_TRUE(fired);
}

} // namespace
