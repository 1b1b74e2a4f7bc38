// Parse and write throughput of the kit's JSON against nlohmann-json on the same documents.
#include "kit/core/json/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using KitJson = Tavelund::Serialization::Json::Json;

std::string ConfigLikeDocument()
{
    std::string text =
        R"({"servicesFacade":{"initializeCoreAutomatically":true,"waitForRemoteConfig":false,)"
        R"("servicesConfig":{"assetsServiceType":"Tavelund.Assets.AssetsService","dataServiceType":""}},)"
        R"("diagnostics":{"throwExceptions":"true"},"localization":{"languages":[)";
    for (int i = 0; i < 40; ++i) {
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
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"v":1.5,"s":"item"})";
    return text + "]";
}

const std::string& Document(int index)
{
    static const std::string documents[] = { ConfigLikeDocument(), AdServerLikeAnswer(), MegabyteArray() };
    return documents[index];
}

void Label(benchmark::State& state)
{
    static const char* names[] = { "config", "ad-answer", "1MB-array" };
    state.SetLabel(names[state.range(0)]);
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

BENCHMARK(KitParse)->DenseRange(0, 2);
BENCHMARK(NlohmannParse)->DenseRange(0, 2);
BENCHMARK(KitWrite)->DenseRange(0, 2);
BENCHMARK(NlohmannWrite)->DenseRange(0, 2);

} // namespace
