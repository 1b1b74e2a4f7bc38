/*
 * Tests the small metadata file kept beside a cached file, and the names under which downloads are
 * stored. The metadata tests write files into the fixture's persistent folder and ask `Cache` what
 * it makes of them, using paths relative to that folder. The naming test works on strings alone
 * and compares the results with names built from the same hash functions.
 */
#include "WebTestSupport.h"

#include "kit/core/assets/AssetsUtility.h"
#include "kit/core/assets/Cache.h"

#include <limits>

namespace kit_test {
namespace {

using namespace Tavelund::Assets;

class SidecarTest : public WebFixture { };

TEST_F(SidecarTest, IsWrittenInItsExactFormOnlyBesideAnExistingFile)
{
    // Without the data file the call fails and leaves no metadata behind.
    EXPECT_FALSE(Cache::CreateFileMeta("Temp/none", 2, std::nullopt, ""));
    EXPECT_FALSE(std::filesystem::exists(Persistent() / "Temp" / "none.meta"));
    WriteAll(Persistent() / "Temp" / "file", "x");
    ASSERT_TRUE(Cache::CreateFileMeta("Temp/file", 2, std::nullopt, ""));
    // The text is compared exactly: a missing MIME type is written as null, and an empty extension
    // stays an empty string.
    EXPECT_EQ(ReadAll(Persistent() / "Temp" / "file.meta"), R"({"fileVersion":2,"mimeType":null,"fileExtension":""})");
    EXPECT_TRUE(Cache::IsCachedVersionUpToDate("Temp/file", 2));
    EXPECT_FALSE(Cache::IsCachedVersionUpToDate("Temp/file", 3));
}

TEST_F(SidecarTest, UnreadableEmptyOrForeignSidecarsCountAsNotCached)
{
    const std::pair<const char*, const char*> cases[] = { { "broken", "{not json" }, { "empty", "" },
        { "foreign", R"({"fileVersion":1,"mimeType":null,"fileExtension":"/../../escape"})" },
        { "good", R"({"fileVersion":1,"mimeType":"text/html","fileExtension":".html"})" } };
    for (const auto& [name, meta] : cases) {
        // Each case gets a data file with and without extension, so the metadata alone decides
        // whether it is listed.
        WriteAll(Persistent() / "Temp" / (std::string(name) + ".html"), "x");
        WriteAll(Persistent() / "Temp" / name, "x");
        WriteAll(Persistent() / "Temp" / (std::string(name) + ".meta"), meta);
    }
    EXPECT_FALSE(Cache::LoadFileMeta("Temp/broken"));
    EXPECT_FALSE(Cache::LoadFileMeta("Temp/foreign"));
    // The listed path is the base name plus the extension from the metadata: "Temp/good" and
    // ".html".
    EXPECT_EQ(Cache::GetFilesInDirectory("Temp"), (std::vector<std::string> { "Temp/good.html" }));
    EXPECT_TRUE(Cache::GetFilesInDirectory("Absent").empty());
}

TEST_F(SidecarTest, TemporaryNamesComeFromTheAddressPathAndAStableHash)
{
    const std::string url = "https://cdn.example.com/a/b/My%20Ad(1).final.png?x=../../y#z";
    const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(url);
    // The last path segment loses its final extension, and the characters %, ( and ) become
    // underscores, while the inner dot stays. The query is not part of the readable name but does
    // change the hash, as the comparison below shows.
    EXPECT_EQ(base, "Temp/My_20Ad_1_.final_" + AssetsUtility::HashText(AssetsUtility::HashUrl(url)));
    EXPECT_EQ(AssetsUtility::GetTemporaryBasePathForUrl(url), base) << "the same in every call";
    EXPECT_NE(AssetsUtility::GetTemporaryBasePathForUrl("https://cdn.example.com/a/b/My%20Ad(1).final.png"), base);
    EXPECT_EQ(AssetsUtility::GetTemporaryBasePathForUrl("https://cdn.example.com/.."),
        "Temp/.._" + AssetsUtility::HashText(AssetsUtility::HashUrl("https://cdn.example.com/..")));
    EXPECT_EQ(AssetsUtility::HashText(-123456), "123456");
    // The sign is normally dropped, but 2147483648 does not fit into 32 bits, so the smallest
    // value keeps its minus.
    EXPECT_EQ(AssetsUtility::HashText(std::numeric_limits<int32_t>::min()), "-2147483648");
    // Surplus slashes at the joint shrink to one, while those after the scheme stay.
    EXPECT_EQ(AssetsUtility::CombineUri("https://s.example.com//", "//bundles/x"), "https://s.example.com/bundles/x");
    EXPECT_THROW(AssetsUtility::CombineUri("", "x"), std::invalid_argument);
}

} // namespace
} // namespace kit_test
