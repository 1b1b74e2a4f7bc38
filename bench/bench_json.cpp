// Parse and write throughput of the kit's JSON against nlohmann-json and RapidJSON on the same
// documents.
#include "kit/core/json/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include <chrono>
#include <string>

namespace {

using KitJson = Tavelund::Serialization::Json::Json;

// Builds a small settings document: nested objects, short strings and forty near-identical entries
// in `languages`, so parse cost here is mostly many small members rather than long text.
std::string ConfigLikeDocument()
{
    std::string text =
        R"({"servicesFacade":{"initializeCoreAutomatically":true,"waitForRemoteConfig":false,)"
        R"("servicesConfig":{"assetsServiceType":"Tavelund.Assets.AssetsService","dataServiceType":""}},)"
        R"("diagnostics":{"throwExceptions":"true"},"localization":{"languages":[)";
    for (int i = 0; i < 40; ++i) {
        // The `std::string` wrapper is needed because two character pointers cannot be added. The
        // comma goes before every entry but the first, since JSON allows no trailing one.
        text += (i ? "," : "") + std::string(R"({"name":"Language)") + std::to_string(i) +
            R"(","isSupported":true,"code":"l)" + std::to_string(i) + R"(","rightToLeft":false})";
    }
    text += R"(]},"CrossPromo":{"refreshSeconds":300,"ratio":0.25,"units":["Banner","Interstitial","Rewarded"]}})";
    return text;
}

std::string AdServerLikeAnswer()
{
    std::string text = R"({"status":"ok","queue":[)";
    for (int i = 0; i < 60; ++i) {
        text += (i ? "," : "") + std::string(R"({"id":"c0ffee)") + std::to_string(i) + R"(","unit":2,"priority":)" +
            std::to_string(i % 7) + R"(,"clickUrl":"https:\/\/ads.example.com\/click?id=)" + std::to_string(i) +
            R"(&src=game","impressionUrls":["https://ads.example.com/i/1","https://ads.example.com/i/2"],)"
            R"("creative":{"type":"video","url":"https://cdn.example.com/v.mp4","width":1080,"height":1920,)"
            R"("md5":"d41d8cd98f00b204e9800998ecf8427e","title":"Build \u00e9 \"houses\""}})";
    }
    return text + "]}";
}

std::string MegabyteArray()
{
    std::string text = "[";
    // The size is tested before each append, so the text ends at or just past 1 MiB, by less than
    // one element, and the closing bracket follows.
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"v":1.5,"s":"item"})";
    return text + "]";
}

const std::string& Document(int index)
{
    // All three texts are built on the first call and live until exit, so the returned references
    // stay valid. Benchmarks call this before their timed loop, which keeps the building out of
    // the measurement. The index is not checked: it must be 0 to 2, in the same order as
    // `DocumentName`.
    static const std::string documents[] = { ConfigLikeDocument(), AdServerLikeAnswer(), MegabyteArray() };
    return documents[index];
}

const char* DocumentName(int64_t index)
{
    static const char* names[] = { "config", "ad-answer", "1MB-array" };
    return names[index];
}

// Call after the timed loop, when the iteration count is final. Bytes are counted from the source
// document, so the write benchmarks too report throughput against the input's size, not the
// output's.
void Label(benchmark::State& state)
{
    state.SetLabel(DocumentName(state.range(0)));
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * Document(static_cast<int>(state.range(0))).size()));
}

void KitParse(benchmark::State& state)
{
    const auto& text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(KitJson::GetPropertyTreeFromJson(text));
    Label(state);
}

void NlohmannParse(benchmark::State& state)
{
    const auto& text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    Label(state);
}

void KitWrite(benchmark::State& state)
{
    // Parsed once outside the loop, so only the writing is timed.
    auto tree = KitJson::GetPropertyTreeFromJson(Document(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(KitJson::GetJsonFromPropertyTree(*tree));
    Label(state);
}

void NlohmannWrite(benchmark::State& state)
{
    auto json = nlohmann::json::parse(Document(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(json.dump());
    Label(state);
}

// Size of every text in the tree, so that reading it cannot be skipped.
size_t ReadEvery(const Tavelund::Data::PropertyTree& tree)
{
    // Only a sink for the optimizer: leaves are counted differently for each library, so the three
    // overloads' totals need not agree for one document.
    size_t size = 0;
    for (const auto& [key, property] : tree.Properties())
        size += key.size() + property->Value().size();
    for (const auto& [key, subtree] : tree.PropertyTrees())
        size += key.size() + ReadEvery(*subtree);
    return size;
}

size_t ReadEvery(const nlohmann::json& json)
{
    size_t size = 0;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            size += key.size() + ReadEvery(value);
    } else if (json.is_array()) {
        for (const auto& value : json)
            size += ReadEvery(value);
    } else if (json.is_string()) {
        // `get_ref` reads the string in place; fetching it by value would add a copy to the timed
        // read.
        size += json.get_ref<const std::string&>().size();
    } else {
        // Numbers, booleans and null count as one: `{"i":0,"v":1.5,"s":"item"}` gives 2 + 2 + 5 =
        // 9.
        size += 1;
    }
    return size;
}

size_t ReadEvery(const rapidjson::Value& json)
{
    size_t size = 0;
    if (json.IsObject()) {
        for (const auto& member : json.GetObject())
            size += member.name.GetStringLength() + ReadEvery(member.value);
    } else if (json.IsArray()) {
        for (const auto& value : json.GetArray())
            size += ReadEvery(value);
    } else if (json.IsString()) {
        size += json.GetStringLength();
    } else {
        size += 1;
    }
    return size;
}

// The kit's reader against both references on one document, timed in alternating batches so that
// all three see the same machine. Each parse includes freeing what it built. With `range(1)` set,
// every key and value is also read once, which makes the kit's trees build all their member
// objects; the goals are for the parse alone.
void ParseAgainstReferences(benchmark::State& state)
{
    constexpr double NlohmannGoal = 2.0;
    constexpr double RapidJsonGoal = 0.5;
    // The clock is read four times per iteration, so eight parses per library spread that cost.
    // The time the benchmark library itself reports covers all 24 parses; the counters hold the
    // per-parse figures.
    constexpr int Batch = 8;
    const auto& text = Document(static_cast<int>(state.range(0)));
    const bool read = state.range(1) != 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration kitSpent {};
    Clock::duration nlohmannSpent {};
    Clock::duration rapidSpent {};
    size_t sink = 0;
    for (auto _ : state) {
        auto started = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            auto tree = KitJson::GetPropertyTreeFromJson(text);
            sink += read ? ReadEvery(*tree) : tree->HasSequentialLayout;
        }
        auto kitDone = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            auto json = nlohmann::json::parse(text);
            sink += read ? ReadEvery(json) : json.size();
        }
        auto nlohmannDone = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            // Declared inside the loop so that each parse starts with a fresh allocator and its
            // release falls within the timed span.
            rapidjson::Document json;
            json.Parse(text.data(), text.size());
            sink += read ? ReadEvery(json) : json.IsObject();
        }
        // Each time stamp ends one library's span and starts the next.
        kitSpent += kitDone - started;
        nlohmannSpent += nlohmannDone - kitDone;
        rapidSpent += Clock::now() - nlohmannDone;
    }
    benchmark::DoNotOptimize(sink);
    double parses = static_cast<double>(state.iterations()) * Batch;
    auto us = [&](Clock::duration spent) {
        // The test avoids dividing by zero when no iteration ran.
        return parses ? std::chrono::duration<double, std::micro>(spent).count() / parses : 0.0;
    };
    double kitUs = us(kitSpent);
    state.counters["kit_us"] = kitUs;
    state.counters["nlohmann_us"] = us(nlohmannSpent);
    state.counters["rapidjson_us"] = us(rapidSpent);
    // Reference time over kit time, so higher is better for the kit: 30 us against 10 us gives
    // 3.0, above the goal of 2.0.
    state.counters["vs_nlohmann"] = kitUs > 0.0 ? us(nlohmannSpent) / kitUs : 0.0;
    state.counters["vs_rapidjson"] = kitUs > 0.0 ? us(rapidSpent) / kitUs : 0.0;
    // The read rows show what building every member costs; the goals are for the parse alone.
    state.counters["vs_nlohmann_goal"] = read ? 0.0 : NlohmannGoal;
    state.counters["vs_rapidjson_goal"] = read ? 0.0 : RapidJsonGoal;
    state.SetLabel(std::string(DocumentName(state.range(0))) + (read ? ", parse and read (no goal)" : ""));
}
BENCHMARK(ParseAgainstReferences)->ArgNames({ "document", "read" })->ArgsProduct({ { 0, 1, 2 }, { 0, 1 } });

// `DenseRange` includes both ends, so these bounds and the `document` list above must follow the
// number of texts in `Document`.
BENCHMARK(KitParse)->DenseRange(0, 2);
BENCHMARK(NlohmannParse)->DenseRange(0, 2);
BENCHMARK(KitWrite)->DenseRange(0, 2);
BENCHMARK(NlohmannWrite)->DenseRange(0, 2);

} // namespace
