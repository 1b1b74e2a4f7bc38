#include "platform/engine/scenes/ContentFile.h"

#include "base/WholeFile.h"
#include "platform/engine/scenes/ContentJsonReader.h"

namespace engine {

std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& folder, std::string_view name)
{
    // A backslash separates folders on Windows, and a NUL would cut the path short in system
    // calls.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path relative { std::string(name) };
    // Compared part by part: "ui/a..b" passes, "ui/../b" does not.
    for (const auto& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    // Appended, not substituted: "a.b" becomes "a.b.json".
    return folder / (std::string(name) + ".json");
}

std::optional<ContentDocument> ReadJsonFile(const std::filesystem::path& file, std::string& error)
{
    std::error_code ec;
    auto text = base::ReadWholeFile(file, ec);
    if (!text) {
        error = (base::NoRegularFile(ec) ? "no file " : "cannot read ") + file.string();
        return std::nullopt;
    }
    auto parsed = ContentJsonReader::Parse(*text);
    if (!parsed) error = file.string() + " is not valid JSON";
    return parsed;
}

} // namespace engine
