#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace base {

// A file's whole content, read with one open and as few reads as its size allows. Null with
// `error` set when the file is missing, is not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error);

// True when ReadWholeFile's `error` says no regular file is there (nothing, a folder, a device),
// as against one that could not be read.
bool NoRegularFile(const std::error_code& error);

} // namespace base
