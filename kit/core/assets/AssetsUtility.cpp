/*
 * Turns resource identifiers, relative paths and URLs into cache paths, and joins server URLs.
 * Configured resources go under "AssetBundles", and a name that could lead outside is refused with
 * a log entry. Temporary files become "Temp/stem_hash", where the stem keeps the name readable and
 * the hash of the whole URL tells equal stems apart. Only the lookup of a temporary file's
 * extension reads the disk.
 */
#include "kit/core/assets/AssetsUtility.h"

#include "kit/core/assets/Cache.h"
#include "kit/core/logging/Log.h"

#include <filesystem>
#include <stdexcept>

namespace Tavelund::Assets {

namespace fs = std::filesystem;
using Logging::Log;

namespace {

// A leading separator would make the path absolute, and joining an absolute path with operator/
// discards the folder on its left.
std::string_view StripLeadingSeparators(std::string_view path)
{
    while (!path.empty() && (path.front() == '/' || path.front() == '\\'))
        path.remove_prefix(1);
    return path;
}

// The address's path only: no scheme, host, query or fragment.
std::string_view UrlPath(std::string_view url)
{
    url = url.substr(0, url.find_first_of("?#"));
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        const size_t path = url.find('/', scheme + 3);
        url = path == std::string_view::npos ? std::string_view() : url.substr(path);
    }
    return url;
}

std::string SafeFileStem(std::string_view url)
{
    const std::string_view path = UrlPath(url);
    // Without a slash, find_last_of returns npos and adding 1 wraps to 0, which takes the whole
    // path. Only the last extension is dropped: "/a/b.tar.gz" gives "b.tar".
    std::string stem = fs::path(std::string(path.substr(path.find_last_of('/') + 1))).stem().string();
    for (char& c : stem) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '_' || c == '-';
        if (!allowed) c = '_';
    }
    return stem;
}

} // namespace

bool AssetsUtility::IsPlainFileName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
        name.find('\0') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::optional<std::string> AssetsUtility::GetFilePathInCache(std::string_view relativePath)
{
    // Normalizing folds inner steps first: "ui/../hero" becomes "hero" and passes, while "../hero"
    // keeps its ".." and is refused. Backslashes are looked for in the original text, so even a
    // leading one is refused although it was stripped.
    const fs::path inner = fs::path(std::string(StripLeadingSeparators(relativePath))).lexically_normal();
    const bool escapes = inner.empty() || inner.has_root_name() || inner.has_root_directory() ||
        std::any_of(inner.begin(), inner.end(), [](const fs::path& part) { return part == ".."; }) ||
        relativePath.find('\\') != std::string_view::npos;
    if (escapes) {
        Log::ErrorFormat("Asset path \"{0}\" does not stay inside the cache; it is ignored.", relativePath);
        return std::nullopt;
    }
    return (fs::path(ResourcesRelativePath) / inner).string();
}

std::optional<std::string> AssetsUtility::GetVariantCachePath(
    const Config::AssetsResource& resource, const Config::AssetsResourceVariant& variant)
{
    if (!IsPlainFileName(resource.identifier) ||
        (!variant.identifier.empty() && !IsPlainFileName(variant.identifier))) {
        Log::ErrorFormat("Asset resource \"{0}\" variant \"{1}\" is not named by plain file names; it is not cached.",
            resource.identifier, variant.identifier);
        return std::nullopt;
    }
    fs::path path = fs::path(ResourcesRelativePath) / resource.identifier;
    if (!variant.identifier.empty()) path /= variant.identifier;
    return path.string();
}

std::string AssetsUtility::CombineUri(std::string_view baseUrl, std::string_view relativePath)
{
    if (baseUrl.empty()) throw std::invalid_argument("Server url cannot be empty.");
    while (!baseUrl.empty() && baseUrl.back() == '/')
        baseUrl.remove_suffix(1);
    while (!relativePath.empty() && relativePath.front() == '/')
        relativePath.remove_prefix(1);
    return std::string(baseUrl) + "/" + std::string(relativePath);
}

std::string AssetsUtility::GetTemporaryBasePathForUrl(std::string_view url)
{
    return std::string(TemporaryFilesRelativePath) + "/" + SafeFileStem(url) + "_" + HashText(HashUrl(url));
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>* metadata)
{
    const std::string base = GetTemporaryBasePathForUrl(url);
    // The extension is known only from the sidecar: base "Temp/clip_12" with ".mp4" gives
    // "Temp/clip_12.mp4". Without a readable sidecar the caller gets the bare base and empty
    // metadata.
    auto meta = Cache::LoadFileMeta(base);
    if (metadata) *metadata = meta;
    return meta ? base + meta->fileExtension : base;
}

// FNV-1a over the bytes: the same text gives the same name in every run.
int32_t AssetsUtility::HashUrl(std::string_view url)
{
    uint32_t hash = 2166136261u;
    for (const char c : url) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the names there. Altering any step renames temporary files, so those
        // already stored would no longer be found.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

std::string AssetsUtility::HashText(int32_t hash)
{
    // Negating the smallest value would overflow, which is undefined behaviour. The text is not
    // unique: 5 and -5 both give "5".
    if (hash == std::numeric_limits<int32_t>::min()) return std::to_string(hash);
    return std::to_string(hash < 0 ? -hash : hash);
}

} // namespace Tavelund::Assets
