/*
 * Turns relative content paths into file contents, answering nullopt when a path is refused or a
 * file is missing or unreadable. Resource loads scan a folder for a name without its extension,
 * while streaming assets are opened by their exact name. Nothing is cached, so each call looks at
 * the disk afresh.
 */
#include "platform/engine/scenes/Resources.h"

#include "base/WholeFile.h"

#include <type_traits>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Lexical check: the caller's path must stay below the folder it is joined to.
std::optional<fs::path> Confined(std::string_view path)
{
    // An embedded '\0' would cut the name short at the system call, so the file opened would
    // differ from the path checked.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path relative(path);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return relative;
}

bool IsRegularFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

template<class Container> std::optional<Container> ReadFile(const fs::path& path)
{
    std::error_code ec;
    auto text = base::ReadWholeFile(path, ec);
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<Container, std::string>)
        return text;
    else
        return Container(text->begin(), text->end());
}

} // namespace

Resources::Resources(fs::path contentRoot) : contentRoot_(std::move(contentRoot))
{
}

fs::path Resources::ResourcesPath() const
{
    return contentRoot_ / "Resources";
}

fs::path Resources::StreamingAssetsPath() const
{
    return contentRoot_ / "StreamingAssets";
}

std::optional<fs::path> Resources::FindResource(std::string_view path) const
{
    auto relative = Confined(path);
    if (!relative || !relative->has_filename()) return std::nullopt;
    fs::path folder = ResourcesPath() / relative->parent_path();
    std::optional<fs::path> best;
    std::error_code ec;
    // A missing folder sets `ec` and gives an empty range, so the result is nullopt.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const auto& candidate = entry.path();
        // stem() drops only the last extension: "config.json" answers to "config", but
        // "config.tar.gz" only to "config.tar".
        if (candidate.stem() != relative->filename() || !IsRegularFile(candidate)) continue;
        if (!best || candidate.filename().string() < best->filename().string()) best = candidate;
    }
    return best;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const
{
    auto file = FindResource(path);
    return file ? ReadFile<std::string>(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) const
{
    auto file = FindResource(path);
    return file ? ReadFile<std::vector<uint8_t>>(*file) : std::nullopt;
}

std::optional<std::string> Resources::ReadStreamingAsset(std::string_view relativePath) const
{
    auto relative = Confined(relativePath);
    return relative ? ReadFile<std::string>(StreamingAssetsPath() / *relative) : std::nullopt;
}

} // namespace engine
