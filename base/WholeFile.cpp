#include "base/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

std::error_code LastError()
{
    return { errno, std::generic_category() };
}

// Reads to the end, so a file that grew since it was measured is read whole.
bool ReadAll(int fd, std::string& text, std::error_code& error)
{
    size_t used = 0;
    for (;;) {
        if (used == text.size()) text.resize(text.size() < 4096 ? 4096 : text.size() * 2);
        ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = LastError();
            return false;
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    text.resize(used);
    return true;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    // Non-blocking, so that a pipe or device in a file's place is refused instead of waited on.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        error = LastError();
    } else if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    } else {
        // One byte more than the size, so that the read which finds the end needs no second buffer.
        text.emplace(static_cast<size_t>(status.st_size) + 1, '\0');
        if (!ReadAll(fd, *text, error)) text.reset();
    }
    ::close(fd);
    return text;
}

bool NoRegularFile(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
        error == std::errc::is_a_directory || error == std::errc::invalid_argument;
}

} // namespace base
