/*
 * Loads the configuration from the shipped text and keeps one later patch on top of it, in memory
 * and on disk. A stored patch is a pair of files: the patch itself and a counter-patch with the
 * values it replaced. Two preferences tie the pair to the patch's checksum and to the hash of the
 * configuration file, and loading applies the patch only when both match. A new patch first takes
 * back the stored one through its counter-patch. Paths, preferences, resources and file operations
 * come from the host's storage, else from the running engine or built-in defaults.
 */
#include "kit/core/config/ConfigTools.h"

#include "base/WholeFile.h"
#include "kit/core/config/ConfigHash.h"
#include "kit/core/config/ConfigLog.h"
#include "kit/core/json/InvalidJsonFormatException.h"
#include "kit/core/json/JsonParser.h"
#include "kit/core/json/JsonProperty.h"
#include "kit/core/utility/CryptographyUtility.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Preferences.h"
#include "platform/engine/scenes/Resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace Tavelund::Data {

using Serialization::Json::InvalidJsonFormatException;
using Serialization::Json::JsonParser;
namespace fs = std::filesystem;

namespace {

struct ToolsState {
    ConfigStorage storage;
    std::shared_ptr<Config> cachedConfig;
    // Tells of the last text read from Resources; a streaming asset does not touch it.
    bool isConfigFileUnchanged = false;
};

ToolsState& Tools()
{
    static ToolsState state;
    return state;
}

// What the host did not set comes from the running engine.
const engine::Resources* ResourcesInUse()
{
    if (const auto* resources = Tools().storage.resources) return resources;
    auto* running = engine::Engine::TryCurrent();
    return running ? &running->GetResources() : nullptr;
}

engine::Preferences* PreferencesInUse()
{
    if (auto* preferences = Tools().storage.preferences) return preferences;
    auto* running = engine::Engine::TryCurrent();
    return running ? &running->GetPreferences() : nullptr;
}

PatchFileOps& FileOps()
{
    static PatchFileOps defaultOps;
    auto& ops = Tools().storage.fileOps;
    return ops ? *ops : defaultOps;
}

// Without preferences every key reads as an empty string, and SetPreference drops the value.
std::string GetPreference(std::string_view key)
{
    auto* preferences = PreferencesInUse();
    return preferences ? preferences->GetString(key) : std::string();
}

void SetPreference(std::string_view key, std::string_view value)
{
    if (auto* preferences = PreferencesInUse()) preferences->SetString(key, value);
}

fs::path PatchFile()
{
    return ConfigTools::ConfigTargetDirectory() / ConfigTools::LastPatchFilename;
}
fs::path CounterPatchFile()
{
    return ConfigTools::ConfigTargetDirectory() / ConfigTools::LastCounterPatchFilename;
}
// Appends to the full name, so the temporary file lies beside its target and the later rename
// stays within one directory and replaces the target in one step.
fs::path TemporaryOf(const fs::path& file)
{
    return fs::path(file).concat(".tmp");
}

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::error_code error;
    return base::ReadWholeFile(file, error);
}

bool Exists(const fs::path& file)
{
    std::error_code error;
    return fs::exists(file, error);
}

void DiscardStoredPatch()
{
    // The preferences go first: if the run stops before the files are removed, the next load finds
    // that the hash no longer matches and discards the files again.
    SetPreference(ConfigTools::PatchedConfigHashKey, "");
    SetPreference(ConfigTools::LastPatchIdKey, "");
    FileOps().Remove(PatchFile());
    FileOps().Remove(CounterPatchFile());
}

// Both files go to temporary names first and are renamed once both are complete; the
// preferences, which mark the pair as valid, are set last.
bool StorePatch(const std::string& counterPatchText, std::string_view patchText, const std::string& id)
{
    auto& ops = FileOps();
    std::error_code error;
    fs::create_directories(ConfigTools::ConfigTargetDirectory(), error);
    const fs::path patchFile = PatchFile();
    const fs::path counterFile = CounterPatchFile();
    // The chain stops at the first failure. If only the second rename fails, the preferences have
    // not moved on, and the next load finds a patch file that does not match them and discards it.
    const bool stored = ops.Write(TemporaryOf(counterFile), counterPatchText) &&
        ops.Write(TemporaryOf(patchFile), patchText) && ops.Rename(TemporaryOf(patchFile), patchFile) &&
        ops.Rename(TemporaryOf(counterFile), counterFile);
    if (!stored) {
        ops.Remove(TemporaryOf(counterFile));
        ops.Remove(TemporaryOf(patchFile));
        ConfigLog::Error("Could not save patch on the disk because of I/O Exception");
        return false;
    }
    SetPreference(ConfigTools::LastPatchIdKey, id);
    SetPreference(ConfigTools::PatchedConfigHashKey, ConfigTools::GetConfigHash());
    return true;
}

// The stored patch counts only when it was stored for this configuration file and is the one
// the preferences name; anything else is discarded.
void ApplyStoredPatch(Config& config)
{
    const fs::path patchFile = PatchFile();
    if (!Exists(patchFile)) return;
    if (GetPreference(ConfigTools::PatchedConfigHashKey) != ConfigTools::GetConfigHash()) {
        DiscardStoredPatch();
        return;
    }
    auto text = ReadFile(patchFile);
    if (!text || text->empty()) return;
    if (ConfigTools::GetChecksum(*text) != GetPreference(ConfigTools::LastPatchIdKey)) {
        ConfigLog::Error("The stored patch is not the one last applied. It was discarded.");
        DiscardStoredPatch();
        return;
    }
    try {
        // Parsing finishes before Update starts, so a corrupted text leaves the configuration as
        // it was.
        config.Update(*JsonParser::ParseJsonToPropertyTree(*text));
    } catch (const InvalidJsonFormatException& error) {
        ConfigLog::Error(
            std::string("The stored patch is corrupted and was discarded. Details in exception:\n") + error.what());
        DiscardStoredPatch();
    }
}

} // namespace

bool PatchFileOps::Write(const fs::path& file, std::string_view text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = true;
    while (written && !text.empty()) {
        // A write may take only part of the text: of 10 bytes it may accept 6, and the loop goes
        // on with the other 4.
        const ssize_t count = ::write(fd, text.data(), text.size());
        written = count > 0;
        if (written) text.remove_prefix(static_cast<size_t>(count));
    }
    // Forces the data to disk before the caller renames the file, as a rename could otherwise
    // outlive the contents after a power loss.
    written = written && ::fsync(fd) == 0;
    // The close stands on the left so that it runs after a failed write as well; the other way
    // round the descriptor would leak.
    return ::close(fd) == 0 && written;
}

bool PatchFileOps::Rename(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

void PatchFileOps::Remove(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
}

// Replaces all overrides at once. A configuration loaded before stays cached until
// ResetConfigCache or a forced reload.
void ConfigTools::SetStorage(ConfigStorage storage)
{
    Tools().storage = std::move(storage);
}

// The host's path wins over the engine's. With neither, the result is empty and the patch files
// lie relative to the working directory.
fs::path ConfigTools::ConfigTargetDirectory()
{
    const auto& configured = Tools().storage.persistentDataPath;
    auto* running = engine::Engine::TryCurrent();
    return configured.empty() && running ? running->GetApplication().Paths().persistentDataPath : configured;
}

std::shared_ptr<Config> ConfigTools::LoadConfig(bool forceReload)
{
    auto& state = Tools();
    // A reload makes a new Config; holders of the former one, and of nodes read from it, get no
    // more patches from ApplyPatch.
    if (!state.cachedConfig || forceReload) state.cachedConfig = LoadConfigFromFile();
    return state.cachedConfig;
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromText(const std::optional<std::string>& text)
{
    auto config = std::make_shared<Config>();
    if (!text) return config;
    try {
        config->Update(*JsonParser::ParseJsonToPropertyTree(*text));
    } catch (const InvalidJsonFormatException& error) {
        // A broken file must not end the run: start on the defaults and leave the stored patch
        // alone, as it belongs to the file that will be fixed.
        ConfigLog::Error(std::string("Corrupted config file. Check config.json. Starting on default values. Details in "
                                     "exception:\n") +
            error.what());
        return std::make_shared<Config>();
    }
    ApplyStoredPatch(*config);
    return config;
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromFile()
{
    return LoadConfigFromText(LoadConfigText(false));
}

void ConfigTools::ResetConfigCache()
{
    Tools().cachedConfig.reset();
}

std::optional<std::string> ConfigTools::ReadConfigResource()
{
    const auto* resources = ResourcesInUse();
    if (!resources) return std::nullopt;
    std::string_view path = RelativeConfigPath;
    // Resource paths carry no extension; RelativeConfigPath has to end in .json for this to cut
    // the right part.
    path.remove_suffix(std::string_view(".json").size());
    return resources->LoadText(path);
}

std::optional<std::string> ConfigTools::LoadConfigText(bool checkStreamingAssets)
{
    const auto* resources = ResourcesInUse();
    if (checkStreamingAssets && resources) {
        // Returned as it is, without the hash check below.
        if (auto text = resources->ReadStreamingAsset(RelativeConfigPath)) return text;
    }
    auto text = ReadConfigResource();
    if (!text || text->empty()) {
        ConfigLog::Warning("Local config not found");
        return std::nullopt;
    }
    Tools().isConfigFileUnchanged = ValidateHash(*text);
    return text;
}

void ConfigTools::ApplyPatch(std::string_view patchText, bool permanent)
{
    const std::string id = GetChecksum(patchText);
    const bool patchStored = Exists(PatchFile());
    const std::string lastId = GetPreference(LastPatchIdKey);
    // The checksum is of the raw text, so the same JSON with other spacing counts as a new patch.
    if (!lastId.empty() && lastId == id && patchStored) {
        ConfigLog::Info("New patch is identical to currently applied one");
        return;
    }
    // Loading may discard the stored patch and clear its hash, which leaves patchStored out of
    // date; that is why the hash is compared again below.
    auto config = LoadConfig();
    std::shared_ptr<PropertyTree> patch;
    std::shared_ptr<PropertyTree> oldCounter;
    try {
        patch = JsonParser::ParseJsonToPropertyTree(patchText);
        if (patchStored && GetPreference(PatchedConfigHashKey) == GetConfigHash()) {
            auto counterText = ReadFile(CounterPatchFile());
            if (!counterText || counterText->empty()) {
                ConfigLog::Error(
                    "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
                return;
            }
            oldCounter = JsonParser::ParseJsonToPropertyTree(*counterText);
        }
    } catch (const InvalidJsonFormatException& error) {
        ConfigLog::Error(
            std::string("Unable to apply patch. Invalid json format. Details in exception:\n") + error.what());
        return;
    }
    // A patch that could not be stored is not applied: merged in memory only, it would make
    // the next counter-patch record patched values as the original ones.
    if (permanent) {
        // The old counter-patch is asked first because the configuration still holds the old
        // patch's values. With a originally 1 and patched to 2, a new patch setting a to 3 has to
        // record 1, not 2.
        const PropertyTree& firstCheck = oldCounter ? *oldCounter : *config;
        // Has to run before the updates below, since it takes the original values from the
        // configuration while they are still there.
        auto counterPatch = ThreeWayMerge(*patch, &firstCheck, config.get());
        if (!StorePatch(JsonParser::GetJsonFromPropertyTree(*counterPatch), patchText, id)) return;
    }
    if (oldCounter) {
        // Laying the new patch over the old originals lets one Update do both: with a patched from
        // 1 to 2 and a new patch of b = 5, the configuration gets a = 1 and b = 5.
        oldCounter->Update(*patch);
        config->Update(*oldCounter);
    } else {
        config->Update(*patch);
    }
}

// Walks the keys of source alone and collects the value each had before: source {s:{x:9}} against
// {s:{x:5, y:6}} gives {s:{x:5}}. A property in firstCheck wins over one in secondCheck, and
// either tree may be null.
std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(
    const PropertyTree& source, const PropertyTree* firstCheck, const PropertyTree* secondCheck)
{
    auto result = std::make_shared<PropertyTree>();
    for (const auto& [key, subtree] : source.PropertyTrees()) {
        auto first = firstCheck ? firstCheck->GetPropertyTree(key) : nullptr;
        auto second = secondCheck ? secondCheck->GetPropertyTree(key) : nullptr;
        // A subtree found in neither tree is recorded as a single null, to show that there was
        // nothing before.
        if (!first && !second)
            result->AddProperty(key, std::make_shared<JsonProperty>("null", JsonObjectType::Null));
        else
            result->AddPropertyTree(key, ThreeWayMerge(*subtree, first.get(), second.get()));
    }
    for (const auto& [key, property] : source.Properties()) {
        auto value = firstCheck ? firstCheck->GetProperty(key) : nullptr;
        if (!value && secondCheck) value = secondCheck->GetProperty(key);
        result->AddProperty(key, value ? value : std::make_shared<JsonProperty>("null", JsonObjectType::Null));
    }
    return result;
}

// A hash given by the host overrides the built-in one.
std::string ConfigTools::GetConfigHash()
{
    const auto& configured = Tools().storage.configHash;
    return configured ? *configured : ConfigHash::HashValue();
}

std::string ConfigTools::GetChecksum(std::string_view text)
{
    return Utility::CryptographyUtility::MD5(text);
}

bool ConfigTools::ValidateHash(std::string_view text)
{
    return GetChecksum(text) == GetConfigHash();
}

bool ConfigTools::IsConfigFileUnchanged()
{
    return Tools().isConfigFileUnchanged;
}

} // namespace Tavelund::Data
