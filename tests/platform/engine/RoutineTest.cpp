/*
 * Exercises coroutine routines that a component starts and the engine resumes as frames go by.
 * Waiter supplies the bodies; the tests start them through StartRoutine, run frames or seconds,
 * then look at the shared journal, Waiter's members or the returned handle. StartRoutine runs a
 * body at once up to its first wait, so some work is done before the first frame. A stop, an
 * exception, or a disabled, inactive or destroyed owner ends a routine early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class Waiter : public engine::Behaviour {
public:
    bool done = false;
    int frames = 0;
    bool ready = false;

    engine::Routine GameSeconds(double seconds)
    {
        co_await engine::WaitSeconds(seconds);
        done = true;
    }
    engine::Routine RealSeconds(double seconds)
    {
        co_await engine::WaitRealSeconds(seconds);
        done = true;
    }
    engine::Routine Outer()
    {
        Note("outer start");
        co_await Inner();
        Note("outer end");
        done = true;
    }
    // Waits twice in different ways, so that Outer's resumption depends on a wait two levels down.
    engine::Routine Inner()
    {
        Note("inner start");
        co_await engine::NextFrame();
        co_await Innermost();
        Note("inner end");
    }
    engine::Routine Innermost()
    {
        co_await engine::WaitSeconds(0.1);
        Note("innermost end");
    }
    // Has no end of its own and runs until it is stopped. The count rises before the wait, so it
    // is 1 as soon as the routine is started and n + 1 after n frames.
    engine::Routine CountFrames()
    {
        while (true) {
            ++frames;
            co_await engine::NextFrame();
        }
    }
    engine::Routine UntilReady()
    {
        co_await engine::WaitUntil([this] { return ready; });
        done = true;
    }
    engine::Routine ThrowAfterAFrame()
    {
        co_await engine::NextFrame();
        throw std::runtime_error("routine failure");
    }
    engine::Routine ThrowInNested()
    {
        co_await ThrowAfterAFrame();
        done = true;
    }
    // Takes a pointer because the handle exists only once StartRoutine has returned; the first
    // wait gives the caller time to store it before it is read.
    engine::Routine StopsItself(engine::RoutineHandle* self)
    {
        co_await engine::NextFrame();
        StopRoutine(*self);
        Note("after stop");
        co_await engine::NextFrame();
        Note("never");
    }
};

using RoutineTest = EngineTest;

// `notYet` and `by` count seconds run by the test, while `waitSeconds` is on the clock being
// waited for: at a time scale of 0.5, one game second takes 2.0 run seconds.
struct WaitCase {
    const char* name;
    bool realTime;
    float timeScale;
    double waitSeconds;
    double notYet; // seconds after which it still waits
    double by; // seconds after which it has ended, or 0 when it never does
};

class RoutineWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> { };

TEST_P(RoutineWaitTest, EndsWhenItsClockHasRunTheTime)
{
    const WaitCase& c = GetParam();
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::Time().SetTimeScale(c.timeScale);
    waiter.StartRoutine(c.realTime ? waiter.RealSeconds(c.waitSeconds) : waiter.GameSeconds(c.waitSeconds));
    RunSeconds(c.notYet);
    EXPECT_FALSE(waiter.done);
    // Runs just what is left up to `by`. A case that never ends is watched for 10 seconds in all:
    // with `notYet` 5.0 and `by` 0, that is 5.0 more.
    RunSeconds((c.by > 0 ? c.by : 10.0) - c.notYet);
    EXPECT_EQ(waiter.done, c.by > 0);
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaitTest,
    ::testing::Values(WaitCase { "GameTime", false, 1.0f, 1.0, 0.95, 1.0 },
        WaitCase { "GameTimeAtHalfSpeed", false, 0.5f, 1.0, 1.95, 2.0 },
        WaitCase { "GameTimeStopped", false, 0.0f, 1.0, 5.0, 0.0 },
        WaitCase { "RealTimeStopped", true, 0.0f, 1.0, 0.95, 1.0 },
        WaitCase { "ZeroSecondsTakesAFrame", false, 1.0f, 0.0, 0.0, 1.0 / 60 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNestedRoutinesRunToTheirEnd)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle handle = waiter.StartRoutine(waiter.Outer());
    EXPECT_THAT(Journal(), ElementsAre("outer start", "inner start"));
    EXPECT_TRUE(handle.IsRunning());
    // This frame ends Inner's NextFrame and enters Innermost, whose 0.1 s wait begins here;
    // neither writes an entry, so the journal is unchanged.
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("outer start", "inner start"));
    RunSeconds(0.1);
    EXPECT_THAT(Journal(), ElementsAre("outer start", "inner start", "innermost end", "inner end", "outer end"));
    EXPECT_TRUE(waiter.done);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingOrDeactivatingTheOwnerStopsItsRoutines)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle counting = waiter.StartRoutine(waiter.CountFrames());
    engine::RoutineHandle nested = waiter.StartRoutine(waiter.Outer());
    RunFrames(3);
    // 1 from the start plus 3 frames.
    EXPECT_EQ(waiter.frames, 4);

    waiter.SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(waiter.frames, 4);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_FALSE(nested.IsRunning());
    EXPECT_EQ(Engine().GetRoutines().RunningCount(), 0u);

    // Enabling does not revive the stopped routines: the new CountFrames adds 1 at its start,
    // giving 5, and deactivation ends it before a frame can add more.
    waiter.SetEnabled(true);
    waiter.StartRoutine(waiter.CountFrames());
    waiter.GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(waiter.frames, 5);
}

TEST_F(RoutineTest, StopRoutineStopsOneAndAnInactiveOwnerCannotStartAny)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle counting = waiter.StartRoutine(waiter.CountFrames());
    waiter.StartRoutine(waiter.UntilReady());
    waiter.StopRoutine(counting);
    RunFrames(2);
    EXPECT_EQ(waiter.frames, 1);
    waiter.ready = true;
    RunFrames(1);
    EXPECT_TRUE(waiter.done);

    waiter.GetObject().SetActive(false);
    // A refused start logs an error and returns a handle that tests false; it does not throw.
    EXPECT_FALSE(waiter.StartRoutine(waiter.CountFrames()));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "A routine cannot start on 'W'"));
}

TEST_F(RoutineTest, ARoutineStoppingItselfRunsOnlyToItsNextWait)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle self;
    self = waiter.StartRoutine(waiter.StopsItself(&self));
    RunFrames(3);
    EXPECT_THAT(Journal(), ElementsAre("after stop"));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndIsLoggedWithItsOwner)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle failing = waiter.StartRoutine(waiter.ThrowInNested());
    waiter.StartRoutine(waiter.CountFrames());
    RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(waiter.done);
    // The second routine on the same component is untouched by the failure: 1 + 3 frames.
    EXPECT_EQ(waiter.frames, 4);
    EXPECT_THAT(Log().Messages(engine::LogLevel::Error), ElementsAre("Exception in a routine of 'W': routine failure"));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines)
{
    Waiter& waiter = Make("W").AddComponent<Waiter>();
    engine::RoutineHandle handle = waiter.StartRoutine(waiter.Outer());
    engine::Destroy(waiter.GetObject());
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Engine().GetRoutines().RunningCount(), 0u);
}

} // namespace
} // namespace enginetest
