/*
 * Looks up an environment variable on each call, falling back to a relative path when unset.
 */
#include "tests/support/ShippedContent.h"

#include <cstdlib>

namespace support {

std::filesystem::path ShippedContent()
{
    const char* content = std::getenv("LARK_CONTENT_DIR");
    return content ? std::filesystem::path(content) : std::filesystem::path("content");
}

} // namespace support
