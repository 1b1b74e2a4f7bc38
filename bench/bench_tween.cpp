/*
 * Times one step of the shared tween runner under a heavy load and averages the allocations made
 * during the timed steps. The runner is emptied before and after, as it outlives the benchmark.
 */
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

#include <vector>

namespace {

// 10,000 tweens running at once, stepped once per frame; reports heap allocations per frame.
void StepTenThousandTweens(benchmark::State& state)
{
    tween::Runner().KillAll();
    // Must not be resized while the tweens exist: their getters and setters hold references to its
    // elements.
    std::vector<float> values(10000, 0.0f);
    for (float& value : values) {
        tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(-1);
    }
    // A step of zero time lets first-step work happen before the baseline.
    tween::Runner().Step(0.0f, 0.0f);
    int64_t before = bench::AllocationCount();
    for (auto _ : state) {
        tween::Runner().Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // Read before KillAll empties the runner.
    state.counters["tweens"] = static_cast<double>(tween::Runner().Count());
    // Must run before values goes out of scope, as the tweens still refer to it.
    tween::Runner().KillAll();
}

BENCHMARK(StepTenThousandTweens);

} // namespace
