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
    std::filesystem::path dataDir; // empty: a fresh temporary folder
    // At most this many frames; 0: enough for the houses asked. The run ends once the houses
    // are sold and the city map is back.
    int frames = 0;
    int levels = 1; // houses to play in a row
    std::filesystem::path script; // timed touches instead of the autopilot
    uint64_t seed = 1;
    bool trace = false;
    bool grantConsent = true; // how the consent screens are answered
    std::string adServer; // empty: the sample ad server, started in-process; "none": no house ads
    std::string language; // the device language by its engine name ("Arabic"); empty: the default
    std::string impressionServer; // empty: the sample collector, started in-process
};

struct CommandLine {
    std::optional<PlayOptions> play;
    std::string error; // set when the arguments cannot be used
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

} // namespace app
