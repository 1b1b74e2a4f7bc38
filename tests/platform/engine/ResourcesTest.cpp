/*
 * Reads real files below a temporary content folder in two ways: resources by path without
 * extension, and streaming assets by full file name. A path that finds nothing or leaves its
 * folder yields an empty optional. Every test gets a freshly written tree, with decoy files placed
 * outside the two folders.
 */
#include "platform/engine/scenes/Resources.h"

#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public testing::Test {
protected:
    // Members are initialised in this order, and each needs the one before it. The content root is
    // a subfolder, so files written beside it still lie in the temporary folder.
    base::TemporaryFolder dir;
    fs::path root = dir.Path() / "content";
    Resources resources { root };

    void SetUp() override
    {
        Put("Resources/Core/config.json", R"({"a": 1})");
        fs::create_directories(root / "Resources/Core/config"); // a folder of the same name is no match
        Put("Resources/Multi/data.txt", "txt");
        Put("Resources/Multi/data.json", "json");
        Put("Resources/Multi/data.bytes", "bytes");
        Put("Resources/Multi/data.old.json", "other name");
        // The length is given because the data begins with a zero byte, which would otherwise end
        // the string at once.
        Put("Resources/Raw/blob.bin", std::string("\x00\x01\xff\n", 4));
        Put("StreamingAssets/Core/config.json", "streamed");
        Put("secret.txt", "content root");
        // Climbs two levels from Resources and so lands next to the content folder.
        Put("Resources/../../outside.txt", "outside");
    }

    void Put(const fs::path& relative, const std::string& bytes)
    {
        fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps the newline byte as it is. The stream is a temporary, so the file is
        // closed before the next statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(ResourcesTest, FindsFilesByPathWithoutExtension)
{
    EXPECT_EQ(resources.LoadText("Core/config"), R"({"a": 1})");
    // Of data.bytes, data.json and data.txt the first sorts lowest, although data.txt was written
    // first.
    EXPECT_EQ(resources.LoadText("Multi/data"), "bytes") << "first full file name in byte order";
    EXPECT_EQ(resources.LoadText("Multi/data.old"), "other name");
    EXPECT_EQ(resources.LoadBytes("Raw/blob"), (std::vector<uint8_t> { 0x00, 0x01, 0xff, '\n' }));
}

TEST_F(ResourcesTest, MissingResourceGivesNothing)
{
    // Covers an extension that was spelled out, missing files and folders, a folder itself and a
    // path without a file name.
    for (const char* path : { "Core/config.json", "Core/missing", "Missing/config", "Core", "Core/" }) {
        EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
        EXPECT_EQ(resources.LoadBytes(path), std::nullopt) << path;
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheirFolderAreRefused)
{
    // Apart from "..", these would reach an existing file if followed. The last has 13 characters
    // with a zero byte after "Core/config", so cutting it there would find config.json.
    const std::string escaping[] = { "../secret", "../../outside", "Core/../../secret", "..",
        (root / "secret").string(), std::string("Core/config\0x", 13) };
    for (const auto& path : escaping) {
        EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
        EXPECT_EQ(resources.LoadBytes(path), std::nullopt) << path;
    }
    const std::string escapingStream[] = { "../secret.txt", "../Resources/Core/config.json",
        "Core/../../../outside.txt", (root / "secret.txt").string(), "" };
    for (const auto& path : escapingStream)
        EXPECT_EQ(resources.ReadStreamingAsset(path), std::nullopt) << path;
}

TEST_F(ResourcesTest, StreamingAssetsAreReadByTheirFullName)
{
    EXPECT_EQ(resources.StreamingAssetsPath(), root / "StreamingAssets");
    EXPECT_EQ(resources.ReadStreamingAsset("Core/config.json"), "streamed");
    // Unlike a resource, a streaming asset isn't found without its extension, and a folder is no
    // asset.
    EXPECT_EQ(resources.ReadStreamingAsset("Core/config"), std::nullopt);
    EXPECT_EQ(resources.ReadStreamingAsset("Core"), std::nullopt);
}

} // namespace
