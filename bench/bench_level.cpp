/*
 * Measures how long one engine frame takes in a loaded level and sets it against a fixed matrix
 * product timed in the same run. Load runs frames until a scene is in, RunningDriver walks from
 * the level's construction state to the vehicle, and the benchmark then times frames one by one.
 * Preferences must be set before the scenes load, and the managers are initialized between the
 * manager scene and the two level scenes. A failed load or an absent driver skips the benchmark
 * with a message instead of timing an idle scene.
 */
#include <benchmark/benchmark.h>

#include "base/TemporaryFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/boot/KVSceneBehaviour.h"
#include "framework/boot/MainManager.h"
#include "framework/remote/FloatVariable.h"
#include "game/GameInstall.h"
#include "game/character/VehicleCharacter.h"
#include "game/construction/ConstructionManager.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/ui/Screen.h"

namespace {

// About 16.67 ms; a 10 us frame uses 0.06 percent of it.
constexpr double FrameBudgetMs = 1000.0 / 60.0;
// The goals are only published as counters beside the measured values; missing one does not fail
// the run.
constexpr double FrameGoalUs = 10.0;
// At this ratio a 10 us frame goes with a kernel of about 3,333 us.
constexpr double KernelRatioGoal = 0.003;
constexpr int64_t FramesPerKernel = 256;

// The fixed reference: a naive product of two 200x200 matrices, run beside the frames so that a
// loaded machine slows both alike.
double ReferenceKernel()
{
    constexpr int N = 200;
    // Static, so only the first call allocates and later calls time arithmetic rather than the
    // heap.
    static std::vector<double> a(N * N), b(N * N), c(N * N);
    // Refilled with the same values on each call, so each sample does identical work.
    for (int i = 0; i < N * N; ++i) {
        a[i] = (i % 7) * 0.5;
        b[i] = (i % 5) * 0.25;
    }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += a[i * N + k] * b[k * N + j];
            c[i * N + j] = sum;
        }
    // The benchmark ignores the returned value, so without this the compiler could drop the whole
    // product.
    benchmark::DoNotOptimize(c.data());
    return c[N + 1];
}

std::filesystem::path ContentDir()
{
    const char* content = std::getenv("LARK_CONTENT_DIR");
    // The fallback is relative, so it depends on the directory the benchmark is started from.
    return content ? content : "content";
}

bool Load(engine::Engine& world, const char* scene)
{
    auto operation = world.GetScenes().LoadSceneAsync(scene);
    // Loading advances only as frames run. The cap of 600 keeps a load that never finishes from
    // hanging the benchmark.
    for (int frame = 0; frame < 600 && !operation.IsDone(); ++frame)
        world.RunFrame();
    // Running out of frames and a load that reports failure both come back as false.
    return operation.IsDone() && !operation.Failed();
}

Game::VehicleCharacter* RunningDriver(engine::Engine& world)
{
    auto* construction = world.GetScenes().FindFirst<Game::ConstructionManager>();
    // Each link may be null, and a null passes down the chain to the caller.
    Game::FloorController* floor = construction ? construction->CurrentFloor() : nullptr;
    Game::FloorStep* step = floor ? floor->CurrentStep() : nullptr;
    // A step whose character is not a vehicle also gives null.
    return step ? dynamic_cast<Game::VehicleCharacter*>(step->character.Get()) : nullptr;
}

// One frame of House01 restored at its last step, so every floor and step is in the scene and
// active, with the painting vehicle driving for as long as the benchmark runs.
void BM_House01Frame(benchmark::State& state)
{
    // Declared before the engine so that it is destroyed after it; the engine's persistent data
    // path points into this folder.
    base::TemporaryFolder scratch;
    engine::EngineOptions options;
    options.contentDir = ContentDir();
    options.paths.dataPath = options.contentDir;
    options.paths.persistentDataPath = scratch.Path();
    engine::Engine world(options);
    Game::InstallGame(world);
    // Stored before any scene loads, so that code restoring progress during loading finds them.
    world.GetPreferences().SetInt("CurrentFloor", 1);
    world.GetPreferences().SetInt("CurrentStep", 2);
    // Unlimited drive: the benchmark measures driving, not resting.
    if (auto* cost = world.GetAssets().Get<KV::FloatVariable>("StaminaCostPerSecond")) cost->value = 0.0f;

    if (!Load(world, "ManagerScene")) {
        state.SkipWithError("the manager scene did not load");
        return;
    }
    // Needs the manager scene, which holds the MainManager instance.
    KV::MainManager::Instance().Initialize();
    // The control scene goes first, and the level is not attempted if it fails.
    if (!Load(world, "GameControl") || !Load(world, "Levels/House01")) {
        state.SkipWithError("the level scenes did not load");
        return;
    }
    KV::KVSceneBehaviour::Initialize();
    Game::VehicleCharacter* driver = RunningDriver(world);
    if (!driver) {
        state.SkipWithError("no step is driving: are the character and vehicle pools listed in the pool asset?");
        return;
    }
    // No release follows, so the press holds through the warm-up and the measured frames.
    engine::PointerInput::Press({ engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f });
    // Sixty frames of warm-up stay out of both sums.
    world.RunFrames(60);

    using Clock = std::chrono::steady_clock;
    Clock::duration framesSpent {};
    Clock::duration kernelSpent {};
    int64_t frames = 0;
    int64_t kernels = 0;
    for (auto _ : state) {
        // Back to the start before the end volume completes the step.
        if (driver->GetProgress() > 0.8f) driver->follower->Restart(0.0);
        // Started after the possible restart, so frame_us covers RunFrame alone.
        auto started = Clock::now();
        world.RunFrame();
        framesSpent += Clock::now() - started;
        // True on frames 1, 257, 513 and so on. Comparing with 1 rather than 0 gives even a
        // one-frame run a kernel sample, so the ratio has a divisor.
        if (++frames % FramesPerKernel == 1) {
            // Keeps the kernel out of the library's own reported time; its cost goes to
            // kernelSpent instead.
            state.PauseTiming();
            started = Clock::now();
            ReferenceKernel();
            kernelSpent += Clock::now() - started;
            ++kernels;
            state.ResumeTiming();
        }
    }
    double frameUs = frames ? std::chrono::duration<double, std::micro>(framesSpent).count() / frames : 0.0;
    double kernelUs = kernels ? std::chrono::duration<double, std::micro>(kernelSpent).count() / kernels : 0.0;
    state.counters["frame_us"] = frameUs;
    state.counters["frame_goal_us"] = FrameGoalUs;
    // The budget is in milliseconds and the frame in microseconds, hence the factor of 1000.
    state.counters["budget_used_pct"] = 100.0 * frameUs / (1000.0 * FrameBudgetMs);
    state.counters["kernel_us"] = kernelUs;
    // A 12 us frame beside a 4,000 us kernel gives 0.003; zero stands for no kernel time.
    state.counters["frame_per_kernel"] = kernelUs > 0.0 ? frameUs / kernelUs : 0.0;
    state.counters["frame_per_kernel_goal"] = KernelRatioGoal;
    // Pooled objects leave their pools alone once the game has quit.
    world.Quit();
}

BENCHMARK(BM_House01Frame)->Unit(benchmark::kMicrosecond);

} // namespace
