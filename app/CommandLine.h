#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What `larkhaven play` was asked to do.
struct PlayOptions {
    std::filesystem::path contentDir = "content";
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    int frames = 6000;  // the run ends earlier, shortly after the house is finished
    std::filesystem::path script;  // timed touches instead of the autopilot
    uint64_t seed = 1;
    bool trace = false;
    bool grantConsent = true;  // how the consent screens are answered
    std::string impressionServer;  // empty: the sample collector, started in-process
};

struct CommandLine {
    std::optional<PlayOptions> play;
    std::string error;  // set when the arguments cannot be used
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

} // namespace app
