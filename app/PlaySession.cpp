#include "app/PlaySession.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include "app/GameTypes.h"
#include "app/KitStart.h"
#include "base/NumberText.h"
#include "kit/core/Core.h"
#include "platform/engine/Engine.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The scene the application starts in, as an engine's build list would name it first.
constexpr const char* FirstScene = "Boot";

} // namespace

PlaySession::PlaySession(PlayOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

PlaySession::~PlaySession() {
    if (temporaryDataDir_.empty()) return;
    std::error_code ignored;
    fs::remove_all(temporaryDataDir_, ignored);
}

fs::path PlaySession::PrepareDataDir() {
    if (!options_.dataDir.empty()) {
        fs::create_directories(options_.dataDir);
        return options_.dataDir;
    }
    std::string pattern = (fs::temp_directory_path() / "larkhaven-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make a data folder");
    temporaryDataDir_ = pattern;
    return temporaryDataDir_;
}

int PlaySession::Run() {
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
    InstallGame(engine);
    PrepareKit(options_.grantConsent);

    // The kit is touched once the first scene is in, as the engine would on its first load.
    auto boot = engine.GetScenes().LoadSceneAsync(FirstScene);
    int frame = 0;
    for (; frame < options_.frames && !boot.IsDone(); ++frame) engine.RunFrame();
    if (!boot.Failed()) Tavelund::Core::Touch();
    for (; frame < options_.frames; ++frame) engine.RunFrame();
    engine.Quit();
    Tavelund::Core::ShutDown(true);

    if (boot.Failed()) {
        engine.GetConsole().RemoveSink(console);
        return 1;
    }
    out_ << "summary: frames " << engine.GetClock().FrameCount() << ", game time "
         << base::ToFixed(engine.GetClock().GameTime(), 2) << " s, real time "
         << base::ToFixed(engine.GetClock().RealTime(), 2) << " s\n";
    engine.GetConsole().RemoveSink(console);
    return 0;
}

} // namespace app
