/*
 * Checks that a temporary folder is created directly under its parent and removed with all its
 * contents on destruction, and that shared memory is chosen as parent only when TMPDIR is unset.
 * TMPDIR belongs to the whole process, so each change is tied to a scope.
 */
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets TMPDIR for one test and puts back what was there.
class TmpdirScope {
public:
    explicit TmpdirScope(const char* value)
    {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        if (value)
            ::setenv("TMPDIR", value, 1);
        else
            ::unsetenv("TMPDIR");
    }
    ~TmpdirScope()
    {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string.
    std::optional<std::string> old_;
};

TEST(TemporaryFolderTest, LivesUnderItsParentAndLeavesNothingBehind)
{
    base::TemporaryFolder parent;
    fs::path made;
    {
        base::TemporaryFolder folder(parent.Path());
        made = folder.Path();
        EXPECT_EQ(made.parent_path(), parent.Path());
        fs::create_directories(made / "cache" / "deep");
        std::ofstream(made / "cache" / "deep" / "file") << "data";
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::is_empty(parent.Path()));
}

TEST(TemporaryFolderTest, MemoryIsChosenOnlyWhenNoTemporaryFolderIsNamed)
{
    base::TemporaryFolder named;
    {
        TmpdirScope scope(named.Path().c_str());
        EXPECT_EQ(base::TemporaryFolder::InMemoryParent(), named.Path());
    }
    TmpdirScope scope(nullptr);
    const fs::path parent = base::TemporaryFolder::InMemoryParent();
    // Creating a folder inside a directory needs both write and search permission on it.
    const bool memory = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK | X_OK) == 0;
    EXPECT_EQ(parent, memory ? fs::path("/dev/shm") : fs::temp_directory_path());
    base::TemporaryFolder folder(parent);
    EXPECT_TRUE(fs::is_directory(folder.Path()));
}

} // namespace
