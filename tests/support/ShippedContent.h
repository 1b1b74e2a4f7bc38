#pragma once

#include <filesystem>

namespace support {

// The shipped content folder: the one the test run names in LARK_CONTENT_DIR, else "content"
// below the working folder.
std::filesystem::path ShippedContent();

} // namespace support
