#include "base/Event.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "base/TemporaryFolder.h"
#include "framework/events/EventManager.h"
#include "platform/engine/loop/Engine.h"

namespace {

struct Sink {
    int64_t total = 0;
    void On(int value) { total += value; }
};

void RaiseEvent(benchmark::State& state)
{
    Sink sink;
    base::Event<int> event;
    for (int64_t i = 0; i < state.range(0); ++i)
        event += base::Event<int>::Handler::Bind<&Sink::On>(&sink);
    for (auto _ : state)
        event.Raise(1);
    // Keeps the compiler from dropping the handler calls as dead work.
    benchmark::DoNotOptimize(sink.total);
    // Items are handler calls, not raises, so the rates for 1, 8 and 64 handlers can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RaiseEvent)->Arg(1)->Arg(8)->Arg(64);

// The baseline: no snapshot, no identity, just the calls.
void LoopOverFunctions(benchmark::State& state)
{
    Sink sink;
    std::vector<std::function<void(int)>> handlers;
    for (int64_t i = 0; i < state.range(0); ++i)
        handlers.emplace_back([&sink](int value) { sink.On(value); });
    for (auto _ : state) {
        for (const auto& handler : handlers)
            handler(1);
    }
    benchmark::DoNotOptimize(sink.total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoopOverFunctions)->Arg(1)->Arg(8)->Arg(64);

// A cache line each, as listeners are objects of their own.
struct alignas(64) BusSink {
    int64_t total = 0;
    void On(KV::Managers::Events::EventArgs*) { ++total; }
};

// The median: a batch that an interrupt or another guest hit does not move it.
double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The framework bus against the plain loop over the same number of listeners, timed in
// batches that alternate which of the two runs first, so that both see the same machine and
// neither always follows the clock read. Tracing is off.
void BusAgainstLoop(benchmark::State& state)
{
    using namespace KV::Managers::Events;
    constexpr double Goal = 1.2;
    const int64_t listeners = state.range(0);
    // Some sixty thousand calls a batch: long beside the clock's step and an interrupt.
    const int64_t batchSize = std::max<int64_t>(64, 65536 / listeners);
    base::TemporaryFolder scratch;
    std::unique_ptr<engine::Engine> world;
    if (state.range(1)) {
        engine::EngineOptions options;
        options.paths.persistentDataPath = scratch.Path();
        world = std::make_unique<engine::Engine>(options);
    }
    // One object a listener, as on a real bus: a single counter shared by every call would
    // time how fast the processor chains increments of one memory word instead.
    std::vector<BusSink> sinks(static_cast<size_t>(listeners));
    // On the heap too, where the product keeps it.
    auto owned = std::make_unique<EventManager>();
    EventManager& bus = *owned;
    bus.Initialize();
    std::vector<std::function<void(EventArgs*)>> handlers;
    for (BusSink& sink : sinks) {
        bus.Register(EventTypes::ProgressChange, BusCallback::Bind<&BusSink::On>(&sink), false);
        handlers.emplace_back([&sink](EventArgs* args) { sink.On(args); });
    }
    using Clock = std::chrono::steady_clock;
    auto raiseBatch = [&] {
        for (int64_t i = 0; i < batchSize; ++i)
            bus.InvokeEvent(EventTypes::ProgressChange, nullptr);
    };
    auto loopBatch = [&] {
        for (int64_t i = 0; i < batchSize; ++i)
            for (const auto& handler : handlers)
                handler(nullptr);
    };
    auto timed = [&](auto&& batch) {
        auto started = Clock::now();
        batch();
        return std::chrono::duration<double, std::nano>(Clock::now() - started).count() / double(batchSize);
    };
    std::vector<double> busBatches;
    std::vector<double> loopBatches;
    bool busFirst = true;
    for (auto _ : state) {
        if (busFirst) {
            busBatches.push_back(timed(raiseBatch));
            loopBatches.push_back(timed(loopBatch));
        } else {
            loopBatches.push_back(timed(loopBatch));
            busBatches.push_back(timed(raiseBatch));
        }
        busFirst = !busFirst;
    }
    benchmark::DoNotOptimize(sinks.data());
    // Each pair of batches ran back to back, at one clock speed of a host that changes it often:
    // the ratio is taken per pair.
    std::vector<double> ratios;
    for (size_t i = 0; i < busBatches.size(); ++i)
        if (loopBatches[i] > 0.0) ratios.push_back(busBatches[i] / loopBatches[i]);
    state.counters["bus_ns"] = Median(busBatches);
    state.counters["loop_ns"] = Median(loopBatches);
    state.counters["bus_per_loop"] = Median(ratios);
    state.counters["goal"] = Goal;
}
BENCHMARK(BusAgainstLoop)->ArgNames({ "listeners", "engine" })->ArgsProduct({ { 1, 10, 100 }, { 0, 1 } });

} // namespace
