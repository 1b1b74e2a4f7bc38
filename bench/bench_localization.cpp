// Right-to-left preparation and formatting run for every label layout, so they stay cheap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kit/core/utility/CompositeFormat.h"
#include "kit/localization/BidiText.h"

namespace {

// Each line opens with a right-to-left mark and mixes letters with spaces and punctuation, whose
// direction depends on their neighbours.
const std::string ArabicTip =
    "\u200Fالخطوات المكتملة تمنحك مكافأة: خذها لتربح أكثر.\n\u200Fطوّر قدرتك على التحمل لتبني مدة أطول دون راحة.";

void BM_BidiArabicTwoLines(benchmark::State& state)
{
    Tavelund::Localization::BidiText bidi;
    // Called before the loop, so its cost is not part of the timing.
    bidi.Preallocate();
    for (auto _ : state)
        benchmark::DoNotOptimize(bidi.LogicalToVisual(ArabicTip));
    // size() counts UTF-8 bytes, and an Arabic letter takes two, so the rate is bytes and not
    // characters per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ArabicTip.size()));
}
BENCHMARK(BM_BidiArabicTwoLines);

void BM_BidiLatinPassesThrough(benchmark::State& state)
{
    Tavelund::Localization::BidiText bidi;
    bidi.Preallocate();
    // Holds no right-to-left character, so this times the cost for plain text.
    const std::string text = "Finished steps pay out: take the reward to earn more.";
    for (auto _ : state)
        benchmark::DoNotOptimize(bidi.LogicalToVisual(text));
}
BENCHMARK(BM_BidiLatinPassesThrough);

void BM_CompositeFormat(benchmark::State& state)
{
    // The pattern takes these out of order and adds a width of six and doubled braces.
    const std::vector<std::string> values { "1200", "Raise the walls", "3" };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Tavelund::Utility::CompositeFormat("Step {1}: {0,6}$ earned, {2} left {{bonus}}", values));
}
BENCHMARK(BM_CompositeFormat);

} // namespace
