/*
 * Times whole engine frames over a scene of many objects, each with one behaviour that updates and
 * one that does not. Setup and the first frame stay outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "base/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/loop/Engine.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += engine::Time().DeltaTime(); }
};

class Idle : public engine::Behaviour { };

// One frame with `range(0)` active behaviours doing a trivial update, and as many that
// override no per-frame hook.
void BM_Frame(benchmark::State& state)
{
    // Must outlive the engine, whose persistent data path points here; reverse destruction order
    // sees to that.
    base::TemporaryFolder scratch;
    engine::EngineOptions options;
    options.paths.persistentDataPath = scratch.Path();
    engine::Engine world(options);
    engine::Scene& scene = world.GetScenes().CreateScene("Bench");
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Object& object = scene.CreateObject("Spinner");
        object.AddComponent<Spinner>();
        object.AddComponent<Idle>();
    }
    world.RunFrame(); // starts them
    for (auto _ : state)
        world.RunFrame();
    // Counts objects, not behaviours: 10000 per frame although 20000 components exist.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Frame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
