#pragma once

#include "kit/core/assets/AssetMetadata.h"
#include "kit/core/assets/AssetsResource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::Assets {

// Where configured and temporary resources live in the cache (relative to the persistent-data
// folder). Names taken from configuration or addresses never leave their cache folder.
class AssetsUtility {
public:
    static constexpr std::string_view ResourcesRelativePath = "AssetBundles";
    static constexpr std::string_view TemporaryFilesRelativePath = "Temp";

    // "AssetBundles" joined with the path stripped of leading separators; none (logged) when
    // the path would leave that folder.
    static std::optional<std::string> GetFilePathInCache(std::string_view relativePath);
    // None (logged) when an identifier is not a plain file name.
    static std::optional<std::string> GetVariantCachePath(
        const Config::AssetsResource& resource, const Config::AssetsResourceVariant& variant);
    static std::string CombineUri(std::string_view baseUrl, std::string_view relativePath);
    // The base path of a temporary file, or base + the stored extension when its sidecar says so.
    static std::string GetTemporaryCachePathForUrl(
        std::string_view url, std::optional<AssetMetadata>* metadata = nullptr);
    static std::string GetTemporaryBasePathForUrl(std::string_view url);

    // The stable 32-bit hash naming temporary files, and its text: the absolute value, except
    // for the smallest value, which has none and is written as it is.
    static int32_t HashUrl(std::string_view url);
    static std::string HashText(int32_t hash);

    // Not empty, no separator, no "..", no drive or stream colon.
    static bool IsPlainFileName(std::string_view name);
};

} // namespace Tavelund::Assets
