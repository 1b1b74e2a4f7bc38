#include "app/PlaySession.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <ostream>

#include "app/Autopilot.h"
#include "app/KitStart.h"
#include "app/PlayReport.h"
#include "app/TouchScript.h"
#include "base/NumberText.h"
#include "game/GameInstall.h"
#include "kit/core/container/Core.h"
#include "platform/engine/loop/Engine.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The scene the application starts in, as an engine's build list would name it first.
constexpr const char* FirstScene = "Boot";

// Frames played on after the house is finished, so the win is saved and shown.
constexpr int FramesAfterTheHouse = 120;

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

    Autopilot autopilot;
    PlayReport report(options_.trace ? nullptr : &out_);
    auto play = [&] {
        if (script) script->Play(engine.GetClock().RealTime());
        else autopilot.Drive();
        // What the Java side answered during a frame arrives from its thread before the next one.
        javaSide.DeliverPendingOnJavaThread();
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
