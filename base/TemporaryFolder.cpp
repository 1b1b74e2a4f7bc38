/*
 * Creates a uniquely named folder, remembers its path and deletes the tree when the object dies.
 */
#include "base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace base {

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path())
{
}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "lark-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so `pattern` is the real path only after it
    // succeeds.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TemporaryFolder::InMemoryParent()
{
    const char* named = std::getenv("TMPDIR");
    const char* memory = "/dev/shm";
    std::error_code ec;
    if ((!named || !*named) && std::filesystem::is_directory(memory, ec) && ::access(memory, W_OK | X_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

} // namespace base
