/*
 * Measures what raising an event costs compared with calling the same handlers in a plain loop.
 * The first two benchmarks time base::Event and a vector of std::function separately, while the
 * last one times the framework's EventManager and such a loop within one run and reports their
 * ratio. Handlers only add to a counter, so the time is nearly all dispatch.
 */
#include "base/Event.h"

#include <benchmark/benchmark.h>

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

// Leaves the argument pointer alone, which lets both sides pass null.
struct BusSink {
    int64_t total = 0;
    void On(KV::Managers::Events::EventArgs*) { ++total; }
};

// The framework bus against the plain loop over the same number of listeners, timed in
// alternating batches so that both see the same machine. Tracing is off.
void BusAgainstLoop(benchmark::State& state)
{
    using namespace KV::Managers::Events;
    // Only reported next to the measured ratio; exceeding it fails nothing.
    constexpr double Goal = 1.2;
    constexpr int Batch = 256;
    const int64_t listeners = state.range(0);
    // Declared before the engine so that it is destroyed after it, and the folder outlives its
    // user.
    base::TemporaryFolder scratch;
    std::unique_ptr<engine::Engine> world;
    // With the second argument 0 no engine exists, which shows whether a live one changes the cost
    // of the bus.
    if (state.range(1)) {
        engine::EngineOptions options;
        options.paths.persistentDataPath = scratch.Path();
        world = std::make_unique<engine::Engine>(options);
    }
    BusSink sink;
    EventManager bus;
    bus.Initialize();
    std::vector<std::function<void(EventArgs*)>> handlers;
    for (int64_t i = 0; i < listeners; ++i) {
        bus.Register(EventTypes::ProgressChange, BusCallback::Bind<&BusSink::On>(&sink), false);
        handlers.emplace_back([&sink](EventArgs* args) { sink.On(args); });
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration busSpent {};
    Clock::duration loopSpent {};
    for (auto _ : state) {
        auto started = Clock::now();
        // One clock reading covers 256 raises, so its own cost hardly counts. With 10 listeners
        // that is 2560 handler calls a side.
        for (int i = 0; i < Batch; ++i)
            bus.InvokeEvent(EventTypes::ProgressChange, nullptr);
        auto middle = Clock::now();
        for (int i = 0; i < Batch; ++i)
            for (const auto& handler : handlers)
                handler(nullptr);
        busSpent += middle - started;
        loopSpent += Clock::now() - middle;
    }
    benchmark::DoNotOptimize(sink.total);
    // The divisor is raises, so the nanosecond counters cover a call to all listeners together and
    // grow with their number.
    double raises = static_cast<double>(state.iterations()) * Batch;
    double busNs = raises ? std::chrono::duration<double, std::nano>(busSpent).count() / raises : 0.0;
    double loopNs = raises ? std::chrono::duration<double, std::nano>(loopSpent).count() / raises : 0.0;
    state.counters["bus_ns"] = busNs;
    state.counters["loop_ns"] = loopNs;
    state.counters["bus_per_loop"] = loopNs > 0.0 ? busNs / loopNs : 0.0;
    state.counters["goal"] = Goal;
}
BENCHMARK(BusAgainstLoop)->ArgNames({ "listeners", "engine" })->ArgsProduct({ { 1, 10, 100 }, { 0, 1 } });

} // namespace
