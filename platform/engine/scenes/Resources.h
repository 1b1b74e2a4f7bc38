#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read-only access to the content shipped with the application. Every path given here is
// relative and '/'-separated; one that is absolute or climbs out with ".." is refused.
class Resources {
public:
    explicit Resources(std::filesystem::path contentRoot);

    // `path` names a file under Resources without its extension ("Core/config" finds
    // "Core/config.json"). When several files share the name, the first by byte order of the
    // full file name wins ("config" before "config.bytes" before "config.json").
    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) const;

    std::filesystem::path ResourcesPath() const;
    std::filesystem::path StreamingAssetsPath() const;
    // `relativePath` is the full file name under StreamingAssets, extension included.
    std::optional<std::string> ReadStreamingAsset(std::string_view relativePath) const;

private:
    std::optional<std::filesystem::path> FindResource(std::string_view path) const;

    std::filesystem::path contentRoot_;
};

} // namespace engine
