#pragma once

#include "kit/core/assets/AssetMetadata.h"
#include "kit/core/downloads/TargetDirectory.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Assets {

// The disk cache's primitives: files and their ".meta" sidecars, by paths relative to the
// persistent-data folder.
class Cache {
public:
    static constexpr std::string_view MetaExtension = ".meta";
    static constexpr Utility::TargetDirectory CacheTargetDirectory = Utility::TargetDirectory::PersistentDataPath;

    // Sidecar extensions a stored file may carry; a sidecar naming another is unreadable.
    static bool IsKnownExtension(std::string_view extension);

    static bool ContainsFile(const std::string& path);
    static bool IsCachedVersionUpToDate(const std::string& path, uint32_t requiredVersion);
    // Writes path + ".meta"; false (logged) when the file itself is missing or the write failed.
    static bool CreateFileMeta(const std::string& path, uint32_t version, const std::optional<std::string>& mimeType,
        const std::string& extension);
    // The sidecar path + ".meta"; none when it is missing or unreadable.
    static std::optional<AssetMetadata> LoadFileMeta(const std::string& path);

    struct CachedFile {
        std::optional<std::string> path;
        bool upToDate = false;
    };
    static CachedFile GetCachedFilePathForUrl(std::string_view url, uint32_t version);

    static void DeleteFile(const std::string& path, bool deleteEmptyParents);
    // Up from the file's folder, removes folders left empty; the cache folders themselves stay.
    static void RemoveEmptyParentDirectories(const std::string& path);
    // Moves the file and its sidecar when both exist.
    static bool MoveFile(const std::string& oldPath, const std::string& newPath);
    static std::optional<std::chrono::system_clock::time_point> GetLastAccessTimeToFile(const std::string& path);
    // The stored files below a folder, found by their sidecars; symbolic links are not followed.
    static std::vector<std::string> GetFilesInDirectory(const std::string& relativeDirectory);

    static std::string FullPath(const std::string& path);
};

} // namespace Tavelund::Assets
