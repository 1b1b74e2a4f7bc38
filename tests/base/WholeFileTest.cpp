/*
 * Checks that reading a whole file returns its exact bytes at several sizes, and that a failed
 * read sets an error code from which NoRegularFile can tell a path without a regular file from
 * trouble such as refused permission.
 */
#include "base/WholeFile.h"

#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a caller reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(WholeFileTest, ReadsEveryByteWhateverTheSize)
{
    base::TemporaryFolder folder;
    const std::string contents[] = {
        "",
        std::string("a\0b\r\n\xff", 6),
        std::string(4095, 'x'),
        std::string(4096, 'y'),
        std::string(1 << 20, 'z') + "end",
    };
    for (const auto& bytes : contents) {
        SCOPED_TRACE(bytes.size());
        const fs::path file = folder.Path() / "file.bin";
        Write(file, bytes);
        std::error_code error;
        auto read = base::ReadWholeFile(file, error);
        ASSERT_TRUE(read) << error.message();
        EXPECT_FALSE(error);
        // Comparing inside EXPECT_TRUE keeps a failure from printing a megabyte of text.
        EXPECT_TRUE(*read == bytes);
    }
}

TEST(WholeFileTest, NoRegularFileIsToldApartFromOneThatCannotBeRead)
{
    base::TemporaryFolder folder;
    Write(folder.Path() / "plain", "text");
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    const struct {
        fs::path path;
        bool noRegularFile;
    } cases[] = {
        { folder.Path() / "missing", true }, { folder.Path(), true }, { folder.Path() / "plain" / "below", true },
        { "/dev/null", true }, { folder.Path() / "pipe", true }, // with no writer: opening it must not wait for one
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        std::error_code error;
        // A path below a plain file counts as having no regular file too, although the system
        // reports it as "not a directory" and not as missing.
        EXPECT_FALSE(base::ReadWholeFile(entry.path, error));
        EXPECT_TRUE(error);
        EXPECT_EQ(base::NoRegularFile(error), entry.noRegularFile) << error.message();
    }
    EXPECT_FALSE(base::NoRegularFile(std::make_error_code(std::errc::permission_denied)));
    EXPECT_FALSE(base::NoRegularFile(std::make_error_code(std::errc::io_error)));
}

} // namespace
