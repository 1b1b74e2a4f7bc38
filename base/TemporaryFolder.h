#pragma once

#include <filesystem>

namespace base {

// A fresh folder under `parent` (the system temporary folder unless named), removed with
// everything in it on destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Where data that no later process reads is best kept: the system's memory file system
    // ("/dev/shm") unless TMPDIR names a folder or there is none, else the temporary folder.
    // Creating, replacing and removing files there never waits for a disk.
    static std::filesystem::path InMemoryParent();

private:
    std::filesystem::path path_;
};

} // namespace base
