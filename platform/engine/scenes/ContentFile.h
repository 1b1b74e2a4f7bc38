#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scenes/ContentDocument.h"

namespace engine {

// The JSON file `name` + ".json" under `folder`. A name that is empty, absolute or climbs out of
// the folder gives nothing: names come from data.
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& folder, std::string_view name);

// The parsed file, or nothing with `error` telling why.
std::optional<ContentDocument> ReadJsonFile(const std::filesystem::path& file, std::string& error);

} // namespace engine
