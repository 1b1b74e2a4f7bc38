#include "app/PlaySession.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <ostream>

#include "app/Autopilot.h"
#include "app/KitStart.h"
#include "app/PlayReport.h"
#include "app/TouchScript.h"
#include "app/servers/SampleAdServer.h"
#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/CrossPromoService.h"
#include "kit/crosspromo/service/NetworkActivity.h"
#include "base/NumberText.h"
#include "game/GameInstall.h"
#include "kit/core/container/Core.h"
#include "platform/engine/audio/VideoPlayer.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The scene the application starts in, as an engine's build list would name it first.
constexpr const char* FirstScene = "Boot";

// Frames played on after the house is finished, so the win is saved and shown.
constexpr int FramesAfterTheHouse = 120;

// Videos have no length here: the host ends the playing ones after this many seconds.
constexpr double VideoSeconds = 6.0;

// The sample ad server's port when it is free, so that traces of two runs compare equal.
constexpr int AdServerPort = 47291;

// Lets the answers of house-ad requests made in a frame arrive before the next one, so the
// frames they land in do not depend on the machine's speed.
void SettleHouseAds(SampleAdServer& server) {
    using namespace std::chrono_literals;
    const std::string base = server.Url("");
    auto answered = [&] {
        if (Tavelund::CrossPromo::NetworkActivity::InFlight() > 0) return false;
        auto service = Tavelund::CrossPromo::CrossPromoService::Running();
        if (!service) return true;
        for (const auto& url : service->DownloadManager().RunningDownloads())
            if (url.starts_with(base) && server.Answered(url.substr(base.size())) == 0) return false;
        return true;
    };
    server.Settle(answered, 30ms, 2s);
    for (const auto& received : server.TakeApiRequests()) engine::Trace::Emit("adserver.received", received);
}

void EndVideosEvery(engine::Engine& engine, double& nextEnd) {
    if (engine.GetClock().RealTime() < nextEnd) return;
    nextEnd = engine.GetClock().RealTime() + VideoSeconds;
    for (auto* player : engine.GetScenes().FindAll<engine::VideoPlayer>())
        if (player->IsPlaying()) player->ReachEnd();
}

} // namespace

PlaySession::PlaySession(PlayOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

PlaySession::~PlaySession() = default;

fs::path PlaySession::PrepareDataDir() {
    if (!options_.dataDir.empty()) {
        fs::create_directories(options_.dataDir);
        return options_.dataDir;
    }
    temporaryDataDir_.emplace();
    return temporaryDataDir_->Path();
}

int PlaySession::Run() {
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
    fs::path dataDir = PrepareDataDir();
    engine::EngineOptions engineOptions;
    engineOptions.contentDir = options_.contentDir;
    engineOptions.paths.dataPath = options_.contentDir;
    engineOptions.paths.persistentDataPath = dataDir;
    engineOptions.paths.temporaryCachePath = dataDir / "cache";
    engineOptions.paths.streamingAssetsPath = options_.contentDir / "StreamingAssets";
    engineOptions.seed = options_.seed;

    engine::StderrConsoleSink console;
    engine::Engine engine(engineOptions);
    engine.GetConsole().AddSink(console);
    if (options_.trace) engine.GetTrace().SetOutput(&out_);
    Game::InstallGame(engine);
    auto javaSide = PrepareKit(options_.grantConsent);
    // House ads come from the sample server on loopback unless the run names another server.
    std::optional<SampleAdServer> adServer;
    if (options_.adServer.empty()) adServer.emplace(AdServerPort);
    UseAdServer(adServer ? adServer->Url("/") : options_.adServer);

    Autopilot autopilot;
    PlayReport report(options_.trace ? nullptr : &out_);
    double nextVideoEnd = VideoSeconds;
    auto play = [&] {
        if (script) script->Play(engine.GetClock().RealTime());
        else autopilot.Drive();
        EndVideosEvery(engine, nextVideoEnd);
        // What the Java side answered during a frame arrives from its thread before the next one.
        javaSide.DeliverPendingOnJavaThread();
        if (adServer) SettleHouseAds(*adServer);
        engine.RunFrame();
        report.Observe();
    };

    // The kit is touched once the first scene is in, as the engine would on its first load.
    auto boot = engine.GetScenes().LoadSceneAsync(FirstScene);
    int frame = 0;
    for (; frame < options_.frames && !boot.IsDone(); ++frame) play();
    if (!boot.Failed()) Tavelund::Core::Touch();
    int last = options_.frames;
    for (; frame < last; ++frame) {
        play();
        if (report.HouseFinished() && last == options_.frames) last = std::min(last, frame + FramesAfterTheHouse);
    }
    std::string built = report.Summary();  // reads the balance from the hub, which quitting takes down
    engine.Quit();
    Tavelund::Core::ShutDown(true);

    if (boot.Failed()) {
        engine.GetConsole().RemoveSink(console);
        return 1;
    }
    out_ << "summary: " << built << "\n";
    out_ << "summary: frames " << engine.GetClock().FrameCount() << ", game time "
         << base::ToFixed(engine.GetClock().GameTime(), 2) << " s, real time "
         << base::ToFixed(engine.GetClock().RealTime(), 2) << " s\n";
    engine.GetConsole().RemoveSink(console);
    return 0;
}

} // namespace app
