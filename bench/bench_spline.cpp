/*
 * Measures the frame cost of many spline followers sharing one path, and how often such a frame
 * allocates. The scene is built and run for two frames first, then the allocation count is read on
 * both sides of the timed loop and the difference is averaged.
 */
#include "platform/engine/loop/Engine.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

#include <filesystem>

namespace {

// 10,000 followers on one Catmull-Rom path, each moved by the engine's update once a frame;
// reports heap allocations per frame.
void StepTenThousandFollowers(benchmark::State& state)
{
    std::filesystem::path temp = std::filesystem::temp_directory_path() / "lark_bench_spline";
    // Does not fail when an earlier run has left the folder behind.
    std::filesystem::create_directories(temp);
    engine::EngineOptions options;
    options.paths.persistentDataPath = temp;
    options.paths.temporaryCachePath = temp;
    engine::Engine engine(options);
    engine::Scene& scene = engine.GetScenes().CreateScene("Bench");
    engine.GetScenes().SetActiveScene(scene);

    // Created before the followers, which are each given its address.
    spline::SplinePath& path = engine.GetScenes().CreateObject("Road").AddComponent<spline::SplinePath>();
    path.SetPoints({ { 0, 0, 0 }, { 20, 0, 5 }, { 40, 2, -5 }, { 60, 0, 0 }, { 80, 0, 10 } });
    for (int i = 0; i < 10000; ++i) {
        auto& follower = engine.GetScenes().CreateObject("Follower").AddComponent<spline::SplineFollower>();
        follower.SetSpline(&path);
        // Speeds run from 0.001 to 0.0109 in a hundred steps.
        follower.SetFollowSpeed(0.001f + 0.0001f * static_cast<float>(i % 100));
        // Starts run from 0 to 0.0999. Both values repeat with i % 1000, so ten followers share
        // each motion.
        follower.Restart(0.0001 * (i % 1000));
    }
    // Allocations made in the first two frames fall before the baseline.
    engine.RunFrames(2);
    int64_t before = bench::AllocationCount();
    for (auto _ : state)
        engine.RunFrame();
    // An average, so 3 allocations over 1,000 frames show as 0.003.
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

BENCHMARK(StepTenThousandFollowers)->Unit(benchmark::kMicrosecond);

} // namespace
