#include "app/PlaySession.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autopilot.h"
#include "app/KitStart.h"
#include "app/PlayReport.h"
#include "app/RunProgress.h"
#include "app/TouchScript.h"
#include "app/servers/SampleAdServer.h"
#include "app/servers/SampleImpressionCollector.h"
#include "base/NumberText.h"
#include "base/Random.h"
#include "framework/ads/LMSDKAdsProvider.h"
#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/KitService.h"
#include "game/GameInstall.h"
#include "kit/ads/mechanisms/CrossPromoHouseAds.h"
#include "kit/ads/sdk/AdsEndpoints.h"
#include "kit/core/container/Core.h"
#include "platform/engine/audio/VideoPlayer.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"
#include "platform/net/HttpClient.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Videos have no length here: the host ends the playing ones after this many seconds.
constexpr double VideoSeconds = 6.0;

// The sample ad server's port when it is free, so that traces of two runs compare closely.
constexpr int AdServerPort = 47291;

// Answers are held while a frame runs and handed on between frames: every answer to a request
// made in a frame lands before the next one, and none in the frame that asked, so that the frames
// answers land in do not depend on the machine's speed.
void SettleAnswers(SampleAdServer& server)
{
    using namespace std::chrono_literals;
    net::HttpClient::HoldAnswers(false);
    // The client says when its last answer lands; the server recorded each request before it
    // answered it.
    net::HttpClient::AwaitNoneInFlight(2s);
    net::HttpClient::HoldAnswers(true);
    for (const auto& received : server.TakeApiRequests())
        engine::Trace::Emit("adserver.received", received);
}

void EndVideosEvery(engine::Engine& engine, double& nextEnd)
{
    if (engine.GetClock().RealTime() < nextEnd) return;
    nextEnd = engine.GetClock().RealTime() + VideoSeconds;
    for (auto* player : engine.GetScenes().FindAll<engine::VideoPlayer>())
        if (player->IsPlaying()) player->ReachEnd();
}

// The scene the application starts in, as an engine's build list would name it first.
constexpr const char* FirstScene = "Boot";

// Enough for one house at the autopilot's pace, with the sale and the way back to the city.
constexpr int FramesPerHouse = 12000;

// Frames a stopping run plays without input, so that what is on its way to the counter lands.
constexpr int FramesToSettle = 180;

// A source of randomness that depends only on the run's seed and where the game stands, so a
// run resumed from a checkpoint draws what an uninterrupted one draws there.
uint64_t CheckpointSeed(uint64_t seed)
{
    engine::Preferences& prefs = engine::Prefs();
    uint64_t state = seed;
    for (const char* key : { "CurrentNeighborhoodIndex", "Level", "CurrentFloor", "CurrentStep" })
        state = state * 1000003u + static_cast<uint64_t>(prefs.GetInt(key, 0) + 1);
    return state;
}

} // namespace

PlaySession::PlaySession(PlayOptions options, std::ostream& out) : options_(std::move(options)), out_(out)
{
}

PlaySession::~PlaySession() = default;

fs::path PlaySession::PrepareDataDir()
{
    if (!options_.dataDir.empty()) {
        fs::create_directories(options_.dataDir);
        return options_.dataDir;
    }
    temporaryDataDir_.emplace(base::TemporaryFolder::InMemoryParent());
    return temporaryDataDir_->Path();
}

int PlaySession::Run()
{
    std::optional<TouchScript> script;
    if (!options_.script.empty()) {
        std::string error;
        script = TouchScript::Load(options_.script, error);
        if (!script) {
            out_.flush();
            std::cerr << "larkhaven: " << error << "\n";
            return 2;
        }
    }
    // The demo's own servers, unless the run names others.
    std::optional<SampleImpressionCollector> collector;
    std::optional<SampleAdServer> adServer;
    try {
        if (options_.impressionServer.empty()) collector.emplace();
        if (options_.adServer.empty()) adServer.emplace(AdServerPort);
    } catch (const std::exception& failure) {
        out_.flush();
        std::cerr << "larkhaven: " << failure.what() << "\n";
        return 1;
    }
    fs::path dataDir = PrepareDataDir();
    engine::EngineOptions engineOptions;
    engineOptions.contentDir = options_.contentDir;
    engineOptions.paths.dataPath = options_.contentDir;
    engineOptions.paths.persistentDataPath = dataDir;
    engineOptions.durableSaves = !temporaryDataDir_;
    engineOptions.paths.temporaryCachePath = dataDir / "cache";
    engineOptions.paths.streamingAssetsPath = options_.contentDir / "StreamingAssets";
    engineOptions.seed = options_.seed;

    // The demo's impressions go to a collector of its own unless a server is named.
    if (collector) {
        Pellora::LM::AdsEndpoints::SetImpressionServer(collector->BaseAddress());
        Pellora::LM::AdsEndpoints::SetConnectivityProbe(collector->ProbeAddress());
    } else {
        Pellora::LM::AdsEndpoints::SetImpressionServer(options_.impressionServer);
    }

    engine::StderrConsoleSink console;
    engine::Engine engine(engineOptions);
    engine.GetConsole().AddSink(console);
    if (!options_.language.empty()) engine.GetApplication().SetSystemLanguage(options_.language);
    if (options_.trace) engine.GetTrace().SetOutput(&out_);
    Game::InstallGame(engine);
    // Ads through the kit's SDK, house ads from cross-promotion.
    Pellora::LM::CrossPromoHouseAds::Connect();
    KV::PelloraAdsManager::UseProvider(std::make_shared<KV::LMSDKAdsProvider>());
    auto javaSide = PrepareKit(options_.grantConsent);
    // House ads come from the sample server on loopback unless the run names another server.
    UseAdServer(adServer ? adServer->Url("/") : options_.adServer);
    KV::KitServices::Open();

    Autopilot autopilot(options_.trace ? nullptr : &out_);
    PlayReport report(options_.trace ? nullptr : &out_);
    int wanted = std::max(1, options_.levels);
    RunProgress run = RunProgress::Resume(dataDir, wanted);
    report.Continue(run);
    autopilot.SetUpgrades(run.upgrades);
    auto finished = [&] { return report.HousesSold() >= wanted && report.OnTheCityMap(); };
    bool checkpoint = false;
    double nextVideoEnd = VideoSeconds;
    auto play = [&] {
        if (script)
            script->Play(engine.GetClock().RealTime());
        else {
            autopilot.Drive();
            autopilot.Decide(report.HousesSold() < wanted);
        }
        EndVideosEvery(engine, nextVideoEnd);
        if (adServer) SettleAnswers(*adServer);
        // What the Java side answered during a frame arrives from its thread before the next one.
        javaSide.DeliverPendingOnJavaThread();
        engine.RunFrame();
        report.Observe();
        checkpoint = report.AtCheckpoint();
        if (checkpoint) {
            engine.GetRandom() = base::Random(CheckpointSeed(options_.seed));
            engine.GetPreferences().Save();
            report.Record(run);
            run.upgrades = autopilot.Upgrades();
            run.Save(dataDir);
        }
    };

    // The kit is touched once the first scene is in, as the engine would on its first load.
    auto boot = engine.GetScenes().LoadSceneAsync(FirstScene);
    int last = options_.frames > 0 ? options_.frames : FramesPerHouse * wanted;
    int frame = 0;
    for (; frame < last && !boot.IsDone(); ++frame)
        play();
    if (!boot.Failed()) Tavelund::Core::Touch();
    // A run asked to stop goes on to its next checkpoint (a step starting, the city map), where
    // what is saved is whole, so that the next run goes on from there; a script stops at once.
    int limit = script ? last : last + FramesPerHouse;
    for (; frame < limit && !finished(); ++frame) {
        play();
        if (frame >= last && checkpoint) {
            net::HttpClient::HoldAnswers(false);
            // Coins still flying to the counter land before the game closes; nobody drives meanwhile.
            for (int settle = 0; settle < FramesToSettle; ++settle) {
                engine.RunFrame();
                report.Observe();
            }
            engine.GetPreferences().Save();
            break;
        }
    }
    net::HttpClient::HoldAnswers(false);
    std::string built =
        report.Summary(autopilot.Upgrades()); // reads the balance from the hub, which quitting takes down
    engine.Quit();
    if (finished()) RunProgress::Clear(dataDir);
    Tavelund::Core::ShutDown(true);
    KV::PelloraAdsManager::UseProvider(nullptr);
    KV::KitServices::Close();
    Tavelund::Core::ResetFacade(); // a later session in this process starts the kit afresh

    if (boot.Failed()) {
        engine.GetConsole().RemoveSink(console);
        return 1;
    }
    // With a trace every line of the output is one JSON object: the summary goes beside it.
    std::ostream& summary = options_.trace ? std::cerr : out_;
    summary << "summary: " << built << "\n";
    summary << "summary: frames " << engine.GetClock().FrameCount() << ", game time "
            << base::ToFixed(engine.GetClock().GameTime(), 2) << " s, real time "
            << base::ToFixed(engine.GetClock().RealTime(), 2) << " s\n";
    if (collector) summary << "summary: impressions uploaded " << collector->DistinctCount() << "\n";
    engine.GetConsole().RemoveSink(console);
    return 0;
}

} // namespace app
