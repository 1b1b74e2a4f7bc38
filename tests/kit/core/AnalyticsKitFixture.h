#pragma once

#include "kit/core/config/ConfigTools.h"
#include "kit/core/container/Core.h"
#include "kit/core/services/FirebaseWrapper.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/android/JavaFakes.h"
#include "platform/android/JavaRuntime.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kit_test {

// The kit started on a fresh engine, its own configuration and the Java fakes; shared by the
// tests of the kit's platform services and of consent.
class KitFixture : public support::EngineFixture {
protected:
    std::filesystem::path ContentDir() const override { return content.Path() / "content"; }

    void SetUp() override
    {
        EngineFixture::SetUp();
        // As the host does once it runs; answers delivered on this thread then apply at once.
        Tavelund::Utility::ThreadUtility::SetMainThreadId();
        fakes = android::JavaFakes::Install();
    }

    void TearDown() override
    {
        StopKit();
        EngineFixture::TearDown();
    }

    // Starts the kit with this configuration over these service modules; the start's outcome,
    // none while it has not finished.
    std::optional<bool> StartKit(std::string_view config, std::vector<std::string> modules)
    {
        auto file = content.Path() / "content" / "Resources" / "Core" / "config.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << config;
        Engine().GetTrace().SetOutput(&trace);
        Tavelund::Data::ConfigTools::SetStorage({ nullptr, nullptr, {}, "hash", nullptr });
        Tavelund::Data::ConfigTools::ResetConfigCache();
        Tavelund::Core::ResetFacade();
        Tavelund::Core::SetScannedModules(std::move(modules));
        // The start may finish long after this returns, so its outcome lands in a shared cell,
        // never in this frame.
        startResult_ = std::make_shared<std::optional<bool>>();
        Tavelund::Core::Initialize([result = startResult_](bool succeeded) { *result = succeeded; });
        return *startResult_;
    }

    // The outcome of the last StartKit so far.
    std::optional<bool> StartResult() const { return startResult_ ? *startResult_ : std::nullopt; }

    void StopKit()
    {
        fakes.JoinAnswers();
        if (Tavelund::Core::IsInitialized()) Tavelund::Core::Deinitialize();
        Tavelund::Core::ResetFacade();
        Tavelund::Firebase::FirebaseWrapper::Forget();
        Tavelund::Data::ConfigTools::SetStorage({});
        Tavelund::Data::ConfigTools::ResetConfigCache();
        Engine().GetTrace().SetOutput(nullptr);
    }

    // Quits (which saves the preferences) and starts a new engine on the same folders with
    // fresh fakes, as a new run of the application; the kit is started again by the test.
    void RestartApplication()
    {
        Engine().Quit();
        RestartEngine();
        fakes = android::JavaFakes::Install();
        trace.str("");
    }

    std::vector<nlohmann::json> TraceLines(std::string_view kind) const
    {
        std::vector<nlohmann::json> lines;
        std::istringstream input(trace.str());
        for (std::string line; std::getline(input, line);) {
            auto parsed = nlohmann::json::parse(line);
            if (parsed.value("kind", "") == kind) lines.push_back(std::move(parsed));
        }
        return lines;
    }

    support::TempDir content;
    android::JavaFakes fakes;
    std::shared_ptr<std::optional<bool>> startResult_;
    std::ostringstream trace;
};

} // namespace kit_test
