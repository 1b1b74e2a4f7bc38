/*
 * Builds an engine around each test, with content from a virtual folder choice and writable data
 * in a temporary folder. The engine and its console capture are created and dropped as a pair,
 * while the folders belong to the fixture, so files written by one engine are there for the next.
 */
#include "tests/support/EngineFixture.h"

#include "tests/support/ShippedContent.h"

namespace support {

std::filesystem::path EngineFixture::ContentDir() const
{
    return ShippedContent();
}

void EngineFixture::SetUp()
{
    std::filesystem::path content = ContentDir();
    paths_.dataPath = content;
    paths_.streamingAssetsPath = content / "StreamingAssets";
    paths_.persistentDataPath = temp_.Path() / "persistent";
    paths_.temporaryCachePath = temp_.Path() / "cache";
    std::filesystem::create_directories(paths_.persistentDataPath);
    std::filesystem::create_directories(paths_.temporaryCachePath);
    StartEngine();
}

void EngineFixture::TearDown()
{
    // The capture goes first: its destructor unregisters from the console that the engine
    // provides.
    console_.reset();
    engine_.reset();
}

void EngineFixture::StartEngine()
{
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions { ContentDir(), paths_ });
    console_ = std::make_unique<ConsoleCapture>(engine_->GetConsole());
    // A cached scene would point into the previous engine.
    testScene_ = nullptr;
}

engine::Scene& EngineFixture::TestScene()
{
    if (!testScene_) testScene_ = &engine_->GetScenes().CreateScene("Test");
    return *testScene_;
}

void EngineFixture::RestartEngine()
{
    TearDown();
    StartEngine();
}

void EngineFixture::KillEngine()
{
    console_.reset();
    engine_.reset();
    StartEngine();
}

bool EngineFixture::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine_->RunFrame();
    }
    // Checks once more, since the last frame may have met the condition.
    return done();
}

} // namespace support
