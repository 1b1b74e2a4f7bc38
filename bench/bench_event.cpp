#include "base/Event.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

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
    benchmark::DoNotOptimize(sink.total);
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

} // namespace
