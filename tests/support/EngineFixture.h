#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/loop/Engine.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace support {

// A fresh engine per test: a temporary folder for the persistent data and the cache, and the
// console captured. Frames run on the virtual clock.
class EngineFixture : public ::testing::Test {
protected:
    // The content folder scenes, prefabs and assets are read from; override to use another.
    virtual std::filesystem::path ContentDir() const;

    void SetUp() override;
    void TearDown() override;

    engine::Engine& Engine() { return *engine_; }
    ConsoleCapture& Log() { return *console_; }
    // An empty loaded scene for objects made in code, created on first use (so the active scene
    // when no other is).
    engine::Scene& TestScene();
    const TempDir& Temp() const { return temp_; }
    const engine::ApplicationPaths& Paths() const { return paths_; }

    void RunFrames(int count) { engine_->RunFrames(count); }
    void RunSeconds(double seconds) { engine_->RunSeconds(seconds); }
    // Runs frames until `done` holds, at most `maxFrames`; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000);

    // A new engine on the same folders, as after a restart of the application.
    void RestartEngine();
    // A new engine on the same folders with no quit or teardown hook run: a killed process.
    void KillEngine();

private:
    void StartEngine();

    TempDir temp_;
    engine::ApplicationPaths paths_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ConsoleCapture> console_;
    engine::Scene* testScene_ = nullptr;
};

} // namespace support
