#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr double StartUpGoalMs = 10.0;
constexpr double PeakGoalMb = 15.0;

// A trivial program: what starting any process costs on this machine.
const char* const Trivial = "/bin/true";

struct Exit {
    bool ok = false;
    double ms = 0.0;
    double peakMb = 0.0;
};

// Runs `arguments` to its end with its output discarded: wall time and peak resident memory.
Exit Run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Exit result;
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) return result;
    result.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

std::vector<std::string> Play(std::vector<std::string> options)
{
    std::vector<std::string> arguments { LARKHAVEN, "play", "--content", LARK_CONTENT };
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

// Runs `command` and a trivial program in turns, handing each pair to `take`; false once a run failed.
template<class Take> bool RunInTurns(benchmark::State& state, const std::vector<std::string>& command, Take take)
{
    for (auto _ : state) {
        Exit run = Run(command);
        Exit trivial = Run({ Trivial });
        if (!run.ok || !trivial.ok) {
            state.SkipWithError("a run failed");
            return false;
        }
        state.SetIterationTime(run.ms / 1000.0);
        take(run, trivial);
    }
    return true;
}

// The whole process of a one-frame run (it goes on to its first checkpoint), against starting
// a trivial program, taken in turns. range(0) = 1 keeps the sample servers, 0 names none.
void StartUp(benchmark::State& state)
{
    std::vector<std::string> options { "--frames", "1" };
    if (!state.range(0)) options.insert(options.end(), { "--ad-server", "none", "--impression-server", "none" });
    const auto command = Play(options);
    double spent = 0.0;
    double reference = 0.0;
    const bool ran = RunInTurns(state, command, [&](const Exit& run, const Exit& trivial) {
        spent += run.ms;
        reference += trivial.ms;
    });
    if (!ran) return;
    const double runs = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = spent / runs;
    state.counters["trivial_ms"] = reference / runs;
    state.counters["startup_per_trivial"] = reference > 0.0 ? spent / reference : 0.0;
    state.counters["goal_ms"] = StartUpGoalMs;
}
BENCHMARK(StartUp)->ArgName("servers")->Arg(1)->Arg(0)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The demo's peak resident memory (the full default run with its sample servers), against a
// trivial program's.
void DemoPeakMemory(benchmark::State& state)
{
    const auto command = Play({});
    double peak = 0.0;
    double reference = 0.0;
    const bool ran = RunInTurns(state, command, [&](const Exit& run, const Exit& trivial) {
        peak = std::max(peak, run.peakMb);
        reference = std::max(reference, trivial.peakMb);
    });
    if (!ran) return;
    state.counters["peak_mb"] = peak;
    state.counters["trivial_mb"] = reference;
    state.counters["peak_per_trivial"] = reference > 0.0 ? peak / reference : 0.0;
    state.counters["goal_mb"] = PeakGoalMb;
}
BENCHMARK(DemoPeakMemory)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
