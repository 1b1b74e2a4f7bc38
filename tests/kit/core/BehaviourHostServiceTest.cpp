/*
 * Checks the service that ties callbacks, delays and routines to the engine's frame loop. The
 * fixture starts an engine with a test scene and initializes the service on it; tests then advance
 * frames or seconds by hand and record what ran in which order. Work from other threads is queued
 * and runs on the main thread during a frame. Delays follow either game time or real time, and
 * application events are passed on to listeners.
 */
#include "KitTestSupport.h"

#include "kit/core/services/Application.h"
#include "kit/core/threads/BehaviourHostService.h"
#include "kit/core/threads/ThreadUtility.h"
#include "tests/support/EngineFixture.h"

#include <thread>

namespace kit_test {
namespace {

using Tavelund::Host::BehaviourHostService;
using Tavelund::Utility::ThreadUtility;
using Handler = Tavelund::Host::IBehaviourHostService::Handler;
using FlagHandler = Tavelund::Host::IBehaviourHostService::FlagHandler;

// Counts a step before each wait, so the first step already falls into the starting call. With 3
// frames the steps come at the start and on the next two frames, and the loop ends on the third.
// The counter must outlive the routine.
engine::Routine WaitFrames(int frames, int* steps)
{
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await engine::NextFrame {};
    }
}

class BehaviourHostServiceTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        host = std::make_unique<BehaviourHostService>();
        host->Initialize();
    }
    void TearDown() override
    {
        // Also runs after a test that has deinitialized the service itself, so a second
        // Deinitialize must do no harm.
        host->Deinitialize();
        host.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<BehaviourHostService> host;
};

TEST_F(BehaviourHostServiceTest, WorkerCallbacksRunNextFrameAfterTheUpdateListeners)
{
    std::vector<std::string> events;
    auto update = Handler::From([&] { events.push_back("update"); });
    host->AddFrameUpdate(update);
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) {
            ThreadUtility::ExecuteOnMainThread([&events, i] {
                events.push_back("callback" + std::to_string(i));
                if (i == 1) ThreadUtility::ExecuteOnMainThread([&events] { events.push_back("nested"); });
            });
        }
    });
    // Joining first ensures that all three callbacks are queued, so the empty list proves that
    // none ran on the worker.
    worker.join();
    EXPECT_TRUE(events.empty());
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "update", "callback1", "nested", "callback2", "callback3" }))
        << "on the main thread a nested call runs at once";

    events.clear();
    // AddAwaitingCallback queues even on the main thread, unlike ExecuteOnMainThread. What is
    // added while the queue is being run waits for the following frame, so a callback that adds
    // itself again can't hold up a frame.
    ThreadUtility::AddAwaitingCallback([&] {
        events.push_back("queued");
        ThreadUtility::AddAwaitingCallback([&] { events.push_back("next frame"); });
    });
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "update", "queued" }));
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "update", "queued", "update", "next frame" }));
    // The listener refers to the local list, so it is removed before that list goes out of scope.
    host->RemoveFrameUpdate(update);
}

TEST_F(BehaviourHostServiceTest, ZeroDelayFiresOnTheNextFrame)
{
    int calls = 0;
    auto callback = Handler::From([&] { ++calls; });
    host->InvokeAfter(callback, 0.0f);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(BehaviourHostServiceTest, GameTimeDelayWaitsWhileTimeIsStopped)
{
    int gameCalls = 0;
    int realCalls = 0;
    // With the time scale at 0 even the zero delay in game time does not fire. The real-time delay
    // of 0.5 is still pending after 0.4 seconds and done after 2.4.
    Engine().GetClock().SetTimeScale(0.0f);
    host->InvokeAfter(Handler::From([&] { ++gameCalls; }), 0.0f);
    host->InvokeAfter(Handler::From([&] { ++gameCalls; }), 0.5f);
    host->InvokeAfterRealtime(Handler::From([&] { ++realCalls; }), 0.5f);
    RunSeconds(0.4);
    EXPECT_EQ(realCalls, 0);
    RunSeconds(2.0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Engine().GetClock().SetTimeScale(1.0f);
    RunSeconds(1.0);
    EXPECT_EQ(gameCalls, 2);
}

TEST_F(BehaviourHostServiceTest, CancelStopsADelayedCallAndWarnsWhenThereIsNone)
{
    LogCapture log;
    int calls = 0;
    auto callback = Handler::From([&] { ++calls; });
    host->InvokeAfter(callback, 0.1f);
    // The pending call is found by its handler, so the same handler must be passed again. The
    // first cancel finds it silently; the second finds nothing and warns.
    host->CancelInvokeAfter(callback);
    RunSeconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log.Contains(Tavelund::Logging::Severity::Warning, "Could not find delegate"));
    host->CancelInvokeAfter(callback);
    EXPECT_TRUE(log.Contains(
        Tavelund::Logging::Severity::Warning, "Could not find delegate. Impossible to cancel invokation."));
}

TEST_F(BehaviourHostServiceTest, RoutinesWithFinishedCallbacks)
{
    int steps = 0;
    bool finished = false;
    host->StartRoutine(WaitFrames(3, &steps), [&] { finished = true; });
    RunFrames(2);
    EXPECT_FALSE(finished);
    RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(steps, 3);

    int stoppedSteps = 0;
    bool stoppedFinished = false;
    auto handle = host->StartRoutine(WaitFrames(3, &stoppedSteps), [&] { stoppedFinished = true; });
    host->StopRoutine(handle);
    RunFrames(5);
    // The one step was taken inside StartRoutine, before the stop. A stopped routine does not call
    // its finished callback.
    EXPECT_EQ(stoppedSteps, 1);
    EXPECT_FALSE(stoppedFinished);

    host->Deinitialize();
    int unused = 0;
    // Once deinitialized, the service starts nothing and returns an empty handle, with or without
    // a finished callback.
    EXPECT_FALSE(host->StartRoutine(WaitFrames(1, &unused)));
    EXPECT_FALSE(host->StartRoutine(WaitFrames(1, &unused), [] {}));
}

TEST_F(BehaviourHostServiceTest, ApplicationEventsAreForwarded)
{
    std::vector<std::string> events;
    host->AddApplicationPause(FlagHandler::From([&](bool paused) { events.push_back(paused ? "pause" : "resume"); }));
    host->AddApplicationFocus(FlagHandler::From([&](bool focused) { events.push_back(focused ? "focus" : "blur"); }));
    host->AddApplicationQuit(Handler::From([&] { events.push_back("quit"); }));
    host->AddLateFrameUpdate(Handler::From([&] { events.push_back("late"); }));
    // The frame runs before the events are sent, which puts "late" first in the list.
    RunFrames(1);
    Engine().SendApplicationPause(true);
    Engine().SendApplicationFocus(false);
    Engine().Quit();
    EXPECT_EQ(events, (std::vector<std::string> { "late", "pause", "blur", "quit" }));
}

TEST_F(BehaviourHostServiceTest, ApplicationCachesEnginePaths)
{
    // The getters are compared with the engine only after the cache has been filled.
    Tavelund::Host::Application::CacheRuntimeValues();
    EXPECT_EQ(Tavelund::Host::Application::PersistentDataPath(), Paths().persistentDataPath.string());
    EXPECT_EQ(Tavelund::Host::Application::IsBatchMode(), Engine().GetApplication().IsBatchMode());
}

} // namespace
} // namespace kit_test
