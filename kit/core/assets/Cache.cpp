/*
 * Keeps files in the persistent-data folder, each described by a JSON sidecar with its version,
 * MIME type and extension. Lookups need both the file and a readable sidecar, so the file has to
 * be written before CreateFileMeta is called. Paths come in relative to that folder, and FullPath
 * makes them absolute where the filesystem is called directly. Nothing is remembered between
 * calls: each answer comes from the disk as it is then.
 */
#include "kit/core/assets/Cache.h"

#include "kit/core/assets/AssetsUtility.h"
#include "kit/core/downloads/FileUtility.h"
#include "kit/core/json/Json.h"
#include "kit/core/logging/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace Tavelund::Assets {

namespace fs = std::filesystem;
using Logging::Log;
using Utility::FileUtility;

namespace {

std::string RemoveEvery(std::string text, std::string_view part)
{
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::optional<AssetMetadata> ParseMeta(const std::string& text, const std::string& where)
{
    std::shared_ptr<AssetMetadata> meta;
    try {
        meta = Serialization::Json::Json::DeserializeFromString<AssetMetadata>(text);
    } catch (const std::exception& error) {
        Log::ErrorFormat("Sidecar {0} cannot be read: {1}", where, error.what());
        return std::nullopt;
    }
    if (!meta) return std::nullopt;
    // The extension is later appended to a path to find the stored file, so only listed values are
    // let through; any other makes the sidecar count as missing.
    if (!Cache::IsKnownExtension(meta->fileExtension)) {
        Log::ErrorFormat(
            "Sidecar {0} names an unknown file extension \"{1}\"; it is ignored.", where, meta->fileExtension);
        return std::nullopt;
    }
    return *meta;
}

// symlink_status looks at the entry itself, not at a link's target. A missing entry sets the
// error, so a true result also means that something exists here.
bool IsPlainEntry(const fs::path& path)
{
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    return !error && !fs::is_symlink(status);
}

} // namespace

bool Cache::IsKnownExtension(std::string_view extension)
{
    static constexpr std::array<std::string_view, 6> Known { "", ".mp4", ".html", ".png", ".gif", ".jpg" };
    return std::find(Known.begin(), Known.end(), extension) != Known.end();
}

std::string Cache::FullPath(const std::string& path)
{
    return FileUtility::GetGlobalPathToFile(path, CacheTargetDirectory);
}

bool Cache::ContainsFile(const std::string& path)
{
    return FileUtility::FileExists(path, CacheTargetDirectory) &&
        FileUtility::FileExists(path + std::string(MetaExtension), CacheTargetDirectory);
}

bool Cache::IsCachedVersionUpToDate(const std::string& path, uint32_t requiredVersion)
{
    if (!ContainsFile(path)) return false;
    const auto meta = LoadFileMeta(path);
    if (!meta) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", path);
        return false;
    }
    // A newer copy is accepted with a warning: when 3 is required, stored versions 3 and 4 pass
    // and 2 does not.
    if (meta->fileVersion > requiredVersion)
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            path);
    return meta->fileVersion >= requiredVersion;
}

// Pass an extension that IsKnownExtension accepts, dot included, or an empty one; LoadFileMeta
// reports no metadata for a sidecar naming another.
bool Cache::CreateFileMeta(
    const std::string& path, uint32_t version, const std::optional<std::string>& mimeType, const std::string& extension)
{
    if (!FileUtility::FileExists(path, CacheTargetDirectory)) {
        Log::ErrorFormat("Meta file cannot be created for non existing file: \"{0}\".", path);
        return false;
    }
    const AssetMetadata meta { version, mimeType, extension };
    return FileUtility::WriteTextFile(
        path + std::string(MetaExtension), Serialization::Json::Json::SerializeToString(meta), CacheTargetDirectory);
}

std::optional<AssetMetadata> Cache::LoadFileMeta(const std::string& path)
{
    const std::string metaPath = path + std::string(MetaExtension);
    if (!IsPlainEntry(FullPath(metaPath))) return std::nullopt;
    const auto text = FileUtility::ReadTextFile(metaPath, CacheTargetDirectory);
    if (!text || text->empty()) return std::nullopt;
    return ParseMeta(*text, metaPath);
}

Cache::CachedFile Cache::GetCachedFilePathForUrl(std::string_view url, uint32_t version)
{
    std::optional<AssetMetadata> meta;
    const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, &meta);
    // Without a readable sidecar or without the file there is no path at all. An older copy still
    // returns its path with upToDate false, so a caller can tell a stale file from a missing one.
    if (!meta || !FileUtility::FileExists(path, CacheTargetDirectory)) return {};
    if (meta->fileVersion < version) return { path, false };
    if (meta->fileVersion != version)
        Log::WarningFormat("Cached resource for URL '{0}' version is higher than required. It can cause unexpected "
                           "error in future updates.",
            url);
    return { path, true };
}

void Cache::DeleteFile(const std::string& path, bool deleteEmptyParents)
{
    const std::string ownMeta = path + std::string(MetaExtension);
    const fs::path file(path);
    const std::string stemMeta = (file.parent_path() / file.stem()).string() + std::string(MetaExtension);
    auto remove = [](const std::string& target) {
        if (!FileUtility::DeleteFile(target, CacheTargetDirectory))
            Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", target);
    };
    // The sidecar's name depends on how the file was stored: "AssetBundles/hero/hd" has
    // "AssetBundles/hero/hd.meta", but "Temp/clip_12.mp4" has "Temp/clip_12.meta". The stem form
    // is tried only when the full one is absent or a link.
    if (IsPlainEntry(FullPath(ownMeta)))
        remove(ownMeta);
    else if (IsPlainEntry(FullPath(stemMeta)))
        remove(stemMeta);
    // The file goes after its sidecar: if work stops between the two, what remains has no sidecar,
    // and lookups treat it as not cached.
    if (IsPlainEntry(FullPath(path))) remove(path);
    if (deleteEmptyParents) RemoveEmptyParentDirectories(path);
}

// For "AssetBundles/hero/hd" this tries "AssetBundles/hero" and stops before "AssetBundles".
void Cache::RemoveEmptyParentDirectories(const std::string& path)
{
    // A path of one part is a cache folder itself ("AssetBundles", "Temp"): never removed.
    for (fs::path folder = fs::path(path).parent_path(); std::distance(folder.begin(), folder.end()) > 1;
         folder = folder.parent_path()) {
        const fs::path full = FullPath(folder.string());
        std::error_code error;
        // A missing or linked folder is passed over and the climb goes on. One that still has
        // entries ends it, since its parents cannot be empty either.
        if (!fs::is_directory(fs::symlink_status(full, error))) continue;
        if (!fs::is_empty(full, error) || error) return;
        if (!fs::remove(full, error) || error) return;
    }
}

bool Cache::MoveFile(const std::string& oldPath, const std::string& newPath)
{
    const std::string oldMeta = oldPath + std::string(MetaExtension);
    if (!FileUtility::FileExists(oldPath, CacheTargetDirectory) ||
        !FileUtility::FileExists(oldMeta, CacheTargetDirectory))
        return false;
    // The sidecar moves only once the file has moved, so a failed first step leaves it at the old
    // path.
    return FileUtility::MoveFile(oldPath, newPath, CacheTargetDirectory) &&
        FileUtility::MoveFile(oldMeta, newPath + std::string(MetaExtension), CacheTargetDirectory);
}

std::optional<std::chrono::system_clock::time_point> Cache::GetLastAccessTimeToFile(const std::string& path)
{
    struct stat info { };
    // stat follows links and reads the recorded access time, which mount options such as noatime
    // can keep from advancing.
    if (::stat(FullPath(path).c_str(), &info) != 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(info.st_atim.tv_sec) + std::chrono::nanoseconds(info.st_atim.tv_nsec)));
}

std::vector<std::string> Cache::GetFilesInDirectory(const std::string& relativeDirectory)
{
    std::vector<std::string> files;
    // Built by FullPath like the folder, because lexically_relative compares text only and both
    // paths must start alike.
    const fs::path root = FullPath("");
    const fs::path folder = FullPath(relativeDirectory);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) return files;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->is_symlink(error) || it->path().extension() != MetaExtension) continue;
        const std::string relative = it->path().lexically_relative(root).generic_string();
        const auto text = FileUtility::ReadTextFile(relative, CacheTargetDirectory);
        if (!text || text->empty()) continue;
        // The sidecar's path becomes the file's: "Temp/clip_12.meta" with ".mp4" gives
        // "Temp/clip_12.mp4". The file itself is not looked for, so an entry proves only that its
        // sidecar is readable.
        if (const auto meta = ParseMeta(*text, relative))
            files.push_back(RemoveEvery(relative, MetaExtension) + meta->fileExtension);
    }
    return files;
}

} // namespace Tavelund::Assets
