/*
 * Runs the level loader on small scene files in a temporary folder and checks the order of its
 * steps, its progress and the state it leaves after a failure. A test appends steps to a
 * LoadingSequence, starts an operation with the name of the scene to make active, and runs frames
 * until HaveLoadOperation() turns false. Results are then read from the loaded scenes, the log and
 * the traced bus events. The loader is reached through static calls and takes one operation at a
 * time, so a load has to finish before the next one can start. The tests of tips and of the scene
 * reset use the same fixture without starting a load.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TaskCompletionSource.h"
#include "framework/loading/LevelLoader.h"
#include "framework/loading/LoadingScreen.h"
#include "framework/loading/SceneUnloader.h"
#include "framework/widgets/Localizer.h"
#include "tests/framework/FrameworkFixture.h"

using namespace KV;
using namespace KV::Managers::Events;

namespace {

// Scenes written to a temporary content folder: a loading scene and three plain ones.
class LevelLoaderTest : public frameworktest::FrameworkFixture {
protected:
    // Written in the constructor, which runs before SetUp(), so the files are in place when the
    // engine starts on ContentDir().
    LevelLoaderTest()
    {
        // References name an object by its path and a component after the '#'. The bar starts at a
        // fill of 0, the value a load held in its first step must still show.
        Write("LoadingScene", R"({"objects": [{"name": "Canvas", "components": [
            {"type": "CanvasGroup"},
            {"type": "LoadingScreen", "group": "/Canvas#CanvasGroup", "fillImage": "/Canvas/Bar#Image",
             "showDuration": 0.2, "hideDuration": 0.2}],
            "children": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 0}]}]}]})");
        for (const char* name : { "A", "B", "C" })
            Write(name, R"({"objects": [{"name": "Root"}]})");
    }

    std::filesystem::path ContentDir() const override { return content_.Path(); }

    void Write(const std::string& name, const std::string& json)
    {
        std::filesystem::create_directories(content_.Path() / "scenes");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Write() returns.
        std::ofstream(content_.Path() / "scenes" / (name + ".json")) << json;
    }

    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // The loader raises LevelLoaded on the hub's bus, so a hub has to exist before a load
        // starts.
        Hub();
    }

    bool Loaded(const std::string& scene) const { return LevelLoader::HaveScene(scene); }

    // True once the loader has cleared its guard, after success and failure alike; false if
    // RunUntil gives up first, so callers assert on it.
    bool RunLoad()
    {
        return RunUntil([] { return !LevelLoader::HaveLoadOperation(); });
    }

    base::TemporaryFolder content_;
};

TEST_F(LevelLoaderTest, RunsTheStepsBehindTheLoadingScreenAndRaisesLevelLoadedOnce)
{
    std::vector<std::string> seen;
    LoadingScreen* screenAtLoaded = nullptr;
    // Lies outside the range of an alpha, so a callback that finds no loading screen cannot pass
    // the check for 1.
    float alphaAtLoaded = -1;
    MainManager::Instance().EventManager().Register(EventTypes::LevelLoaded, BusCallback::From([&](EventArgs*) {
        seen.push_back("LevelLoaded active=" + engine::Scenes().ActiveScene()->Path());
        // Read inside the callback, because the loading scene is gone when the operation ends.
        screenAtLoaded = LevelLoader::GetLoadingScreen();
        if (screenAtLoaded) alphaAtLoaded = screenAtLoaded->group->Alpha();
    }),
        false);

    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.AppendLoadScene("A");
    sequence.AppendLoadScene("B", [&] { seen.push_back("B loaded"); });
    LevelLoader::StartLoadingOperation(
        sequence, "B", [&] { seen.push_back("start"); }, [&] { seen.push_back("end"); });
    EXPECT_TRUE(LevelLoader::HaveLoadOperation());
    ASSERT_TRUE(RunLoad());

    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    // The order is the contract: the start callback, the step's own completion, the change of
    // active scene, the event, and the end callback last.
    EXPECT_EQ(seen, (std::vector<std::string> { "start", "B loaded", "LevelLoaded active=B", "end" }));
    EXPECT_NE(screenAtLoaded, nullptr);
    EXPECT_FLOAT_EQ(alphaAtLoaded, 1.0f) << "the screen is still up when LevelLoaded is raised";
    EXPECT_TRUE(Loaded("A"));
    EXPECT_FALSE(Loaded("LoadingScene"));
    EXPECT_EQ(BusEvents(), std::vector<std::string> { "LevelLoaded" });
}

TEST_F(LevelLoaderTest, ATaskStepInFirstPlaceKeepsTheBarAtZeroAndTheBarEndsFull)
{
    // Completed by the test, so the first step can be held open for as long as needed.
    base::TaskCompletionSource<> task;
    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.AppendAsyncTask([&] { return task.GetTask(); });
    sequence.AppendLoadScene("A");
    sequence.AppendLoadScene("B");
    LevelLoader::StartLoadingOperation(sequence, "A", nullptr, nullptr);
    // Far longer than the 0.2 show duration, so the bar is read with the screen up and the first
    // of three steps still waiting.
    RunSeconds(2);
    ASSERT_TRUE(LevelLoader::HaveLoadOperation());
    EXPECT_EQ(sequence.Progress(), 0.0f);
    engine::Image& bar = *LevelLoader::GetLoadingScreen()->fillImage;
    EXPECT_EQ(bar.FillAmount(), 0.0f);

    task.TrySetResult();
    float lastFill = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The bar belongs to the loading scene and goes with it, so it is read only while the
        // loader still has a screen; the last value seen is kept.
        if (LevelLoader::GetLoadingScreen()) lastFill = bar.FillAmount();
        return !LevelLoader::HaveLoadOperation();
    }));
    EXPECT_FLOAT_EQ(sequence.Progress(), 1.0f);
    EXPECT_FLOAT_EQ(lastFill, 1.0f);
}

TEST_F(LevelLoaderTest, SequenceProgressStaysWithinTheRunningStepsThird)
{
    std::vector<float> reports;
    LoadingSequence sequence;
    sequence.AppendLoadScene("A");
    sequence.AppendLoadScene("B");
    sequence.AppendLoadScene("C");
    // Pairs the number of steps started so far with the progress reported at that moment.
    std::vector<std::pair<size_t, float>> byStep;
    size_t started = 0;
    sequence.OnStartNewOperation([&] { ++started; });
    sequence.OnUpdate([&] { byStep.emplace_back(started, sequence.Progress()); });

    // A bare component to run the routine on, so the sequence is tested without LevelLoader and
    // its loading screen.
    struct Runner : engine::Behaviour { };
    auto& runner = Engine().GetScenes().CreateObject("Runner").AddComponent<Runner>();
    engine::RoutineHandle handle = runner.StartRoutine(sequence.StartSequence());
    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));

    ASSERT_FALSE(byStep.empty());
    for (auto [step, progress] : byStep) {
        SCOPED_TRACE(step);
        // While step n of three runs, progress lies between (n - 1) / 3 and n / 3, for step 2 from
        // 0.333 to 0.667; 1e-6 allows for float rounding. `step` is unsigned, so an update before
        // the first start would wrap to a huge lower bound and fail.
        EXPECT_GE(progress, (step - 1) / 3.0f - 1e-6f);
        EXPECT_LE(progress, step / 3.0f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(byStep.back().second, 1.0f);
    EXPECT_EQ(started, 3u);
}

TEST_F(LevelLoaderTest, ASecondRequestDuringALoadIsIgnoredAndTheFirstCompletesUnchanged)
{
    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.AppendLoadScene("A");
    LevelLoader::StartLoadingOperation(sequence, "A", nullptr, nullptr);
    // Lets the first load get under way, so that the second request meets a running operation.
    RunFrames(2);

    LoadingSequence other;
    other.AppendLoadScene("C");
    bool otherStarted = false;
    LevelLoader::StartLoadingOperation(
        other, "C", [&] { otherStarted = true; }, nullptr);
    ASSERT_TRUE(RunLoad());

    EXPECT_TRUE(Loaded("A"));
    EXPECT_FALSE(Loaded("C"));
    // An ignored request must not call its start callback either.
    EXPECT_FALSE(otherStarted);
    EXPECT_EQ(engine::Scenes().ActiveScene()->Path(), "A");
    EXPECT_EQ(BusEvents(), std::vector<std::string> { "LevelLoaded" });
}

TEST_F(LevelLoaderTest, AFailingStepIsLoggedAndALaterLoadStillRuns)
{
    struct Case {
        const char* name;
        std::function<void(LoadingSequence&)> build;
        std::string activeScene;
        std::string logged;
    };
    // A case holds its name, its steps, the scene to activate and a text the error log must
    // contain. The first three fail within a step. The last one loads A without trouble and fails
    // afterwards, because C has a file but was not loaded and so cannot become active.
    std::vector<Case> cases = {
        { "missing scene", [](LoadingSequence& s) { s.AppendLoadScene("Missing"); }, "Missing", "Missing" },
        { "failing task",
            [](LoadingSequence& s) {
                s.AppendAsyncTask([]() -> base::Task<> {
                    base::TaskCompletionSource<> failed;
                    // The exception is set before the task is handed over, so the step receives
                    // one that has already failed.
                    failed.TrySetException(std::make_exception_ptr(std::runtime_error("no network")));
                    return failed.GetTask();
                });
            },
            "A", "no network" },
        { "throwing completion",
            [](LoadingSequence& s) { s.AppendLoadScene("A", [] { throw std::runtime_error("bad init"); }); }, "A",
            "bad init" },
        { "active scene not loaded", [](LoadingSequence& s) { s.AppendLoadScene("A"); }, "C", "'C' is not loaded" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Restart() prepares the engine again but does not run SetUp(), so the hub has to be made
        // anew.
        Hub();
        LoadingSequence& sequence = LevelLoader::Sequence();
        c.build(sequence);
        LevelLoader::StartLoadingOperation(sequence, c.activeScene, nullptr, nullptr);
        ASSERT_TRUE(RunLoad()) << "the guard must be cleared";
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, c.logged));
        EXPECT_FALSE(Loaded("LoadingScene")) << "the loading scene goes after a failure too";
        EXPECT_TRUE(BusEvents().empty()) << "nothing after the failure runs";

        // Runs in the same engine as the failure. Steps left over from the failed load would run
        // again here and fail this one too.
        LoadingSequence& next = LevelLoader::Sequence();
        next.AppendLoadScene("B");
        LevelLoader::StartLoadingOperation(next, "B", nullptr, nullptr);
        ASSERT_TRUE(RunLoad());
        EXPECT_TRUE(Loaded("B"));
        // The trace still covers both loads, so a single entry means the failed one raised
        // nothing.
        EXPECT_EQ(BusEvents(), std::vector<std::string> { "LevelLoaded" });
    }
}

TEST_F(LevelLoaderTest, AnAlreadyLoadedLoadingSceneIsNotLoadedTwice)
{
    // Loaded around the loader, so the operation below finds the scene already there.
    engine::Scenes().LoadSceneAsync("LoadingScene");
    ASSERT_TRUE(RunUntil([this] { return Loaded("LoadingScene"); }));
    LoadingSequence& sequence = LevelLoader::Sequence();
    sequence.AppendLoadScene("A");
    LevelLoader::StartLoadingOperation(sequence, "A", nullptr, nullptr);
    ASSERT_TRUE(RunLoad());
    auto loaded = ScenesLoaded();
    // ScenesLoaded() is a history taken from the trace, not a list of what is loaded now, so a
    // second load would show even after an unload.
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "LoadingScene"), 1);
}

TEST_F(LevelLoaderTest, TipsDoNotRepeatUntilAllHaveBeenShown)
{
    auto& text = Engine().GetScenes().CreateObject("Tip").AddComponent<engine::Text>();
    engine::Object& object = Engine().GetScenes().CreateObject("Screen");
    // Kept inactive while the fields are set, because the component picks its first tip when it
    // wakes.
    object.SetActive(false);
    auto& screen = object.AddComponent<LoadingScreen>();
    screen.loadingText = &text;
    screen.loadingTexts = { "one", "two", "three", "four" };
    object.SetActive(true); // awake shows the first tip
    std::set<std::string> shown { text.GetText() };
    // The tip from waking and three more calls make four draws from four tips, so four different
    // texts mean that none was repeated.
    for (int i = 0; i < 3; ++i) {
        screen.RandomText();
        shown.insert(text.GetText());
    }
    EXPECT_EQ(shown.size(), 4u);

    // With no tips left there is nothing to pick from, and the text has to stay as it was.
    screen.loadingTexts.clear();
    text.SetText("kept");
    screen.RandomText();
    EXPECT_EQ(text.GetText(), "kept");
}

TEST_F(LevelLoaderTest, TipsWithoutATranslationShowTheirKey)
{
    auto& text = Engine().GetScenes().CreateObject("Tip").AddComponent<engine::Text>();
    engine::Object& object = Engine().GetScenes().CreateObject("Screen");
    object.SetActive(false);
    auto& screen = object.AddComponent<LoadingScreen>();
    screen.loadingText = &text;
    screen.loadingTexts = { "tip.untranslated" };
    // Waking shows the single tip; as its key has no translation, the key itself is expected
    // instead of an empty text.
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "tip.untranslated");
}

TEST_F(LevelLoaderTest, TheSceneResetLeavesOnlyTheManagersAndStartsThemAgain)
{
    engine::SceneManager& scenes = Engine().GetScenes();
    engine::Scene& managers = scenes.CreateScene("ManagerScene");
    // Made active before Hub() is called, so that the hub is created in the scene that has to
    // survive the reset.
    scenes.SetActiveScene(managers);
    KV::MainManager& hub = Hub();
    scenes.CreateScene("Menu");
    scenes.CreateScene("GameControl");
    engine::Scene& empty = scenes.CreateScene("EmptyScene");
    scenes.SetActiveScene(empty);
    // Created in EmptyScene, which is unloaded as well, so the reset has to finish although the
    // scene of the object that started it goes away.
    auto& unloader = scenes.CreateObject("Unloader").AddComponent<KV::SceneUnloader>();
    // Kept for its address alone: a different address afterwards shows that the hub has built a
    // new event manager.
    auto* before = &hub.EventManager();
    unloader.StartRoutine(unloader.UnloadScenes());
    ASSERT_TRUE(RunUntil([&] { return scenes.SceneCount() == 1; }, 60));
    EXPECT_EQ(scenes.SceneAt(0).Name(), "ManagerScene");
    EXPECT_NE(&hub.EventManager(), before) << "the managers were started again";
}

} // namespace
