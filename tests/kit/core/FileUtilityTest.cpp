/*
 * Pairs relative names with TargetDirectory values and compares what FileUtility does with the
 * folders the fixture supplies. The path tests work on strings alone. The others let FileUtility
 * act on real files, then look at the disk through ReadAll and FilesBelow, so a wrong return value
 * and a wrong disk state both show up. Failed file operations are expected to return false, and
 * some must also leave an error in logs.
 */
#include "WebTestSupport.h"

#include "kit/core/downloads/FileUtility.h"
#include "kit/core/services/Application.h"

#include <atomic>

namespace kit_test {
namespace {

namespace fs = std::filesystem;
using Tavelund::Logging::Severity;
using Tavelund::Utility::FileUtility;
using Tavelund::Utility::TargetDirectory;

class FileUtilityTest : public WebFixture { };

TEST_F(FileUtilityTest, TargetsMapToTheirFolders)
{
    const std::string data = Paths().dataPath.string();
    // Global adds no folder, so the relative name comes back unchanged.
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/b.txt", TargetDirectory::Global), "a/b.txt");
    EXPECT_EQ(
        FileUtility::GetGlobalPathToFile("b.txt", TargetDirectory::DataPath), (Paths().dataPath / "b.txt").string());
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("b.txt", TargetDirectory::PersistentDataPath),
        (Persistent() / "b.txt").string());
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("b.txt", TargetDirectory::Cache),
        (Paths().temporaryCachePath / "b.txt").string());
    // Packaged assets are addressed by a jar URL: the data path names the archive, and the part
    // after "!" is the entry inside it.
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("x/b.txt", TargetDirectory::StreamingAssets),
        "jar:file://" + data + "!/assets/x/b.txt");
    // The cast makes a value outside the tested directories, which must throw instead of falling
    // back to some folder.
    EXPECT_THROW(FileUtility::GetGlobalPathToFile("b", static_cast<TargetDirectory>(9)), std::out_of_range);
}

TEST_F(FileUtilityTest, PathTextOperations)
{
    // A separator is added only where one is lacking: "b/" already ends in a slash, so the result
    // has no "b//c".
    EXPECT_EQ(FileUtility::CombinePath({ "a", "b/", "c" }), "a/b/c");
    EXPECT_EQ(FileUtility::CombinePath({ "a/" }), "a/");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("/data/x.txt"), "file:///data/x.txt");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("jar:file://a!/b"), "jar:file://a!/b");
    // Only the archive's file name changes to base.apk; the folder before it and the entry path
    // after "!" stay.
    EXPECT_EQ(FileUtility::GetFilePathInBaseApk("jar:file:///data/app/com.game-1/split_config.arm64.apk!/assets"),
        "jar:file:///data/app/com.game-1/base.apk!/assets");
    // The error code sits in the low 16 bits under the 0x8007 prefix, so 0x70 becomes 0x80070070;
    // the next check strips the prefix again.
    EXPECT_EQ(FileUtility::GetHResultFromErrorCode(0x70), 0x80070070u);
    EXPECT_EQ(FileUtility::GetErrorCodeFromHresult(0x80070027u), 0x27u);
}

TEST_F(FileUtilityTest, StreamingAssetsAreReadOnlyAndReadFromThePackage)
{
    base::TemporaryFolder package;
    Tavelund::Host::Application::SetStreamingAssetsPath(package.Path().string());
    WriteAll(package.Path() / "x" / "b.txt", "line1\r\nline2");
    EXPECT_TRUE(FileUtility::FileExists("x/b.txt", TargetDirectory::StreamingAssets));
    // Reading text from the package rebuilds it line by line: "\r\n" becomes "\n" and the last
    // line gains a newline. The binary read below returns the bytes untouched, 5 + 2 + 5 = 12.
    EXPECT_EQ(FileUtility::ReadTextFile("x/b.txt", TargetDirectory::StreamingAssets), "line1\nline2\n");
    EXPECT_EQ(FileUtility::ReadBinaryFile("x/b.txt", TargetDirectory::StreamingAssets)->size(), 12u);
    EXPECT_FALSE(FileUtility::FileExists("../outside.txt", TargetDirectory::StreamingAssets))
        << "a packed path never leaves the package";

    EXPECT_FALSE(FileUtility::WriteTextFile("x/b.txt", "changed", TargetDirectory::StreamingAssets));
    EXPECT_TRUE(logs.Contains(Severity::Error, "You can't write to Streaming assets in runtime!"));
    // Each lambda has its own type, so the unary plus turns them into plain function pointers that
    // can share one braced list.
    for (bool (*modify)() : { +[] { return FileUtility::DeleteFile("x/b.txt", TargetDirectory::StreamingAssets); },
             +[] { return FileUtility::CreateDirectory("y", TargetDirectory::StreamingAssets); },
             +[] { return FileUtility::MoveFile("x/b.txt", "c.txt", TargetDirectory::StreamingAssets); } })
        EXPECT_FALSE(modify());
    EXPECT_TRUE(logs.Contains(Severity::Error, "You can't modify Streaming Assets in runtime!"));
    EXPECT_EQ(FilesBelow(package.Path()), (std::vector<std::string> { "x/b.txt" }));
    EXPECT_EQ(ReadAll(package.Path() / "x" / "b.txt"), "line1\r\nline2");
}

TEST_F(FileUtilityTest, WritesReplaceWholeFilesAndReadBack)
{
    ASSERT_TRUE(FileUtility::WriteTextFile("deep/er/notes.txt", "first", TargetDirectory::PersistentDataPath));
    // The shorter content must replace the whole file: writing "ok" over the start of "first"
    // would leave "okrst".
    ASSERT_TRUE(FileUtility::WriteBinaryFile("deep/er/notes.txt", { 'o', 'k' }, TargetDirectory::PersistentDataPath));
    EXPECT_EQ(FileUtility::ReadTextFile("deep/er/notes.txt", TargetDirectory::PersistentDataPath), "ok");
    // Listing the folder also proves that no temporary file is left beside the target.
    EXPECT_EQ(FilesBelow(Persistent() / "deep"), (std::vector<std::string> { "er/notes.txt" }));
    EXPECT_FALSE(FileUtility::ReadBinaryFile("missing", TargetDirectory::PersistentDataPath));

    // -1 means that the callback has not run yet, which keeps "not finished" apart from a reported
    // failure, 0.
    std::atomic<int> result { -1 };
    FileUtility::WriteTextFileAsync(
        "async.txt", "later", TargetDirectory::PersistentDataPath, [&](bool written) { result = written ? 1 : 0; });
    ASSERT_TRUE(PumpUntil([&] { return result != -1; }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadAll(Persistent() / "async.txt"), "later");
}

TEST_F(FileUtilityTest, FailedWritesMovesAndDeletesReportFailure)
{
    // A regular file holds the name needed for the parent folder, so the folder can't be created,
    // whatever permissions the test runs with.
    WriteAll(Persistent() / "blocker", "a file where a folder should be");
    EXPECT_FALSE(FileUtility::WriteTextFile("blocker/inner.txt", "x", TargetDirectory::PersistentDataPath));
    EXPECT_FALSE(FileUtility::CreateDirectory("blocker/sub", TargetDirectory::PersistentDataPath));

    WriteAll(Persistent() / "from.txt", "from");
    WriteAll(Persistent() / "to.txt", "to");
    // A refused move must leave its source in place, because the successful move below still needs
    // from.txt. That move also creates the missing folder "moved".
    EXPECT_FALSE(FileUtility::MoveFile("from.txt", "to.txt", TargetDirectory::PersistentDataPath));
    EXPECT_TRUE(logs.Contains(Severity::Error, "Cannot move file to the occupied path."));
    EXPECT_FALSE(FileUtility::MoveFile("none.txt", "x.txt", TargetDirectory::PersistentDataPath));
    EXPECT_TRUE(FileUtility::MoveFile("from.txt", "moved/here.txt", TargetDirectory::PersistentDataPath));
    EXPECT_EQ(ReadAll(Persistent() / "moved" / "here.txt"), "from");

    fs::create_directories(Persistent() / "full" / "x");
    EXPECT_FALSE(FileUtility::DeleteFile("full", TargetDirectory::PersistentDataPath)) << "a folder with entries";
    EXPECT_TRUE(FileUtility::DeleteDirectory("full", TargetDirectory::PersistentDataPath));
    EXPECT_FALSE(fs::exists(Persistent() / "full"));
}

TEST_F(FileUtilityTest, AFullDiskLeavesTheOldFileAndNoPartialOne)
{
    WriteAll(Persistent() / "save.txt", "old");
    {
        // 5000 bytes can't fit under the limit of 1000, so the write breaks off. The block ends
        // the lifetime of the limit before the old content is checked.
        FileSizeLimit full(1000);
        EXPECT_FALSE(
            FileUtility::WriteTextFile("save.txt", std::string(5000, 'x'), TargetDirectory::PersistentDataPath));
    }
    EXPECT_EQ(ReadAll(Persistent() / "save.txt"), "old");
    EXPECT_EQ(FilesBelow(Persistent()), (std::vector<std::string> { "save.txt" }));
}

} // namespace
} // namespace kit_test
