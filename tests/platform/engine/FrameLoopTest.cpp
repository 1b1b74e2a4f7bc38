/*
 * Checks the order of work within a frame and how the engine clock turns frames into game time.
 * Recorder behaviours and four named steppers write into one shared journal, so a single list
 * comparison shows how messages, hooks, routines, steppers and destruction interleave. The fixture
 * adds those steppers before each of its tests, which is why their names also appear in the
 * stepper-order test. The clock tests run virtual frames and count fixed steps from a probe's
 * journal entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Notes each phase it takes part in; its routine notes the routine and end-of-frame phases.
class PhaseRecorder : public engine::Behaviour {
public:
    void Hello(std::string argument) { Note("Message " + argument); }

protected:
    void Start() override
    {
        Note("Start");
        StartRoutine(Loop());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    engine::Routine Loop()
    {
        // One pass spans two frames: it resumes at the end of the frame it began in, then again in
        // the next frame. The first pass runs inside Start, later ones after Update.
        while (true) {
            Note("Routine");
            co_await engine::EndOfFrame();
            Note("EndOfFrame");
            co_await engine::NextFrame();
        }
    }
};

class Farewell : public engine::Behaviour {
protected:
    void OnDestroy() override { Note("Destroyed"); }
};

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Send addresses the method by a string, so Hello has to be registered under that name
        // before a message can reach it.
        Engine().GetRegistry().AddComponent<PhaseRecorder>("PhaseRecorder").Method<&PhaseRecorder::Hello>("Hello");
        for (auto [phase, name] :
            { std::pair { engine::FramePhase::Input, "Input" }, std::pair { engine::FramePhase::Physics, "Physics" },
                std::pair { engine::FramePhase::Animation, "Animation" },
                std::pair { engine::FramePhase::Late, "Late" } })
            Engine().GetFrameLoop().AddStepper(
                phase, engine::FrameLoop::Stepper::From([name = std::string(name)] { Note(name); }));
    }
};

TEST_F(FrameLoopTest, PhasesRunInTheirFixedOrder)
{
    Make("Phases").AddComponent<PhaseRecorder>();
    Make("Doomed").AddComponent<Farewell>();
    engine::Messages::Send("Phases", "Hello", "first");
    RunFrames(1);
    EXPECT_THAT(Journal(),
        ElementsAre("Input", "Message first", "Start", "Routine", "FixedUpdate", "Physics", "Update", "Animation",
            "LateUpdate", "Late", "EndOfFrame"));

    // Clearing leaves only the second frame to compare: Start is gone, and the waiting routine now
    // resumes between Update and the Animation stepper.
    Journal().clear();
    engine::Destroy(*engine::Scenes().FindObject("Doomed"));
    engine::Messages::Send("Phases", "Hello", "second");
    RunFrames(1);
    EXPECT_THAT(Journal(),
        ElementsAre("Input", "Message second", "FixedUpdate", "Physics", "Update", "Routine", "Animation", "LateUpdate",
            "Late", "EndOfFrame", "Destroyed"));
}

TEST_F(FrameLoopTest, SteppersRunByOrderThenAdditionAndCanBeRemoved)
{
    engine::FrameLoop& loop = Engine().GetFrameLoop();
    auto late = engine::FrameLoop::Stepper::From([] { Note("late"); });
    auto early = engine::FrameLoop::Stepper::From([] { Note("early"); });
    auto failing = engine::FrameLoop::Stepper::From([] { throw std::runtime_error("stepper failure"); });
    // The fixture's Animation stepper was added without an order and is expected between -1 and
    // 10. The throwing one comes first at -5, so the journal shows that its exception stops none
    // of those after it.
    loop.AddStepper(engine::FramePhase::Animation, late, 10);
    loop.AddStepper(engine::FramePhase::Animation, failing, -5);
    loop.AddStepper(engine::FramePhase::Animation, early, -1);
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("Input", "Physics", "early", "Animation", "late", "Late"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "stepper failure"));

    Journal().clear();
    // Removal takes the same stepper value that was added, so the test has to keep it in a
    // variable.
    loop.RemoveStepper(engine::FramePhase::Animation, early);
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("Input", "Physics", "Animation", "late", "Late"));
}

// Game time is frames / 60 * timeScale, and the fixed steps are that time divided by fixedStep.
// "Half" gives 60 / 60 * 0.5 = 0.5 s, and 0.5 / 0.02 = 25 steps; "Double" gives 1.0 s from 30
// frames, so two steps of 1/60 s fall in each frame.
struct ClockCase {
    const char* name;
    float timeScale;
    float fixedStep;
    int frames;
    double gameTime;
    int fixedSteps;
};

class ClockTest : public EngineTest, public ::testing::WithParamInterface<ClockCase> { };

TEST_P(ClockTest, GameTimeFollowsTheScaleWhileRealTimeRunsOn)
{
    const ClockCase& c = GetParam();
    engine::Clock& clock = engine::Time();
    clock.SetTimeScale(c.timeScale);
    clock.SetFixedDeltaTime(c.fixedStep);
    int fixedSteps = 0;
    MakeProbe("P");
    RunFrames(c.frames);
    for (const auto& entry : Journal())
        fixedSteps += entry == "P.FixedUpdate";

    EXPECT_NEAR(clock.RealTime(), c.frames / 60.0, 1e-9);
    EXPECT_NEAR(clock.UnscaledTime(), c.frames / 60.0, 1e-6);
    EXPECT_NEAR(clock.GameTime(), c.gameTime, 1e-6);
    // Delta time is scaled too: at scale 2 a frame lasts 2 / 60 s of game time, while the real and
    // unscaled times above ignore the scale.
    EXPECT_NEAR(clock.DeltaTime(), c.timeScale / 60.0, 1e-6);
    EXPECT_EQ(fixedSteps, c.fixedSteps);
    EXPECT_EQ(clock.FrameCount(), static_cast<uint64_t>(c.frames));
}

INSTANTIATE_TEST_SUITE_P(Scales, ClockTest,
    ::testing::Values(ClockCase { "Normal", 1.0f, 0.02f, 60, 1.0, 50 }, ClockCase { "Half", 0.5f, 0.02f, 60, 0.5, 25 },
        ClockCase { "Stopped", 0.0f, 0.02f, 60, 0.0, 0 }, ClockCase { "Double", 2.0f, 1.0f / 60.0f, 30, 1.0, 60 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, TargetFrameRateSetsTheVirtualFrameAndBadClockValuesAreRefused)
{
    engine::Clock& clock = engine::Time();
    clock.SetTargetFrameRate(30);
    RunSeconds(1.0);
    EXPECT_EQ(clock.FrameCount(), 30u);
    // Both refused values leave the clock as it was, with scale 1 and a positive fixed step, and
    // each costs one logged error.
    clock.SetTimeScale(-1.0f);
    clock.SetFixedDeltaTime(0.0f);
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    EXPECT_GT(clock.FixedDeltaTime(), 0.0f);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 2u);
}

} // namespace
} // namespace enginetest
