#pragma once

#include "kit/core/config/Config.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
class Resources;
} // namespace engine

namespace Tavelund::Data {

// File steps of storing a patch; tests replace them to fail or stop a store midway.
class PatchFileOps {
public:
    virtual ~PatchFileOps() = default;
    // Writes and flushes the whole text; false on any error.
    virtual bool Write(const std::filesystem::path& file, std::string_view text);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void Remove(const std::filesystem::path& file);
};

// Where the configuration comes from and where its patch is kept; what is left unset comes
// from the running engine.
struct ConfigStorage {
    const engine::Resources* resources = nullptr;
    engine::Preferences* preferences = nullptr;
    std::filesystem::path persistentDataPath;
    // The shipped file's hash; empty takes the value generated at build time.
    std::optional<std::string> configHash;
    std::shared_ptr<PatchFileOps> fileOps;
};

// Loading the configuration, checking its hash, and applying and storing remote patches.
class ConfigTools {
public:
    static constexpr std::string_view LastPatchFilename = "lastPatch.json";
    static constexpr std::string_view LastCounterPatchFilename = "lastCounterPatch.json";
    static constexpr std::string_view PatchedConfigHashKey = "Core_PatchedConfigHash";
    static constexpr std::string_view LastPatchIdKey = "Core_LastPatchId";
    static constexpr std::string_view RelativeConfigPath = "Core/config.json";

    static void SetStorage(ConfigStorage storage);
    static std::filesystem::path ConfigTargetDirectory();

    // The cached configuration, built on first use or when asked to reload.
    static std::shared_ptr<Config> LoadConfig(bool forceReload = false);
    // Builds a configuration from `text` (none: empty) and re-applies the stored patch.
    static std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& text);
    static std::shared_ptr<Config> LoadConfigFromFile();
    static void ResetConfigCache();
    static std::optional<std::string> LoadConfigText(bool checkStreamingAssets);
    // The resource text as shipped, without any check.
    static std::optional<std::string> ReadConfigResource();

    // Merges a patch into the cached configuration; a permanent one is also stored, and is
    // only applied once it is.
    static void ApplyPatch(std::string_view patchText, bool permanent);
    // The keys of `source` with the values they have in the first check that holds them.
    static std::shared_ptr<PropertyTree> ThreeWayMerge(
        const PropertyTree& source, const PropertyTree* firstCheck, const PropertyTree* secondCheck);

    static std::string GetConfigHash();
    static std::string GetChecksum(std::string_view text);
    static bool ValidateHash(std::string_view text);
    static bool IsConfigFileUnchanged();
    static bool IsHashValid() { return IsConfigFileUnchanged(); }
};

} // namespace Tavelund::Data
