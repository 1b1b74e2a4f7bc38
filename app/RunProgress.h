#pragma once

#include <filesystem>
#include <optional>

namespace app {

// What a `play --levels N` run has done so far, kept beside the saved game at the same
// checkpoints, so that a run stopped on the way and started again finishes the same run.
struct RunProgress {
    static constexpr const char* FileName = "larkhaven-run.json";

    int wanted = 0;
    int housesSold = 0;
    int stepsBuilt = 0;
    int upgrades = 0;
    std::optional<float> startBalance;

    // An unfinished run asking for `wanted` houses, or a fresh one; a file that cannot be read
    // is reported and a fresh run starts.
    static RunProgress Resume(const std::filesystem::path& dataDir, int wanted);
    void Save(const std::filesystem::path& dataDir) const;
    static void Clear(const std::filesystem::path& dataDir);
};

} // namespace app
