/*
 * Runs the assets service against a loopback server and a real cache on disk. Each test writes its
 * configuration through Start, which builds and initializes a new service, then checks callbacks,
 * files and log entries. Temporary resources are cached under a name derived from their URL,
 * configured ones under their resource and variant identifiers, and a .meta sidecar records
 * version and type. Initialization also cleans the cache, so files a test wants found or removed
 * at start must be written before Start. Downloads finish only while the test pumps, whereas
 * cached answers and refusals arrive inside the call.
 */
#include "WebTestSupport.h"

#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/assets/AssetsService.h"
#include "kit/core/assets/AssetsUtility.h"
#include "kit/core/assets/Texture2D.h"
#include "kit/core/config/ConfigTools.h"
#include "kit/core/container/Core.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/web/WebAndAssetsTypes.h"
#include "tests/support/LoopbackServer.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace kit_test {
namespace {

namespace fs = std::filesystem;
using namespace Tavelund;
using namespace Tavelund::Assets;
using Logging::Severity;
using support::LoopbackRoute;

// Collects what the callbacks of one download reported. succeeded stays empty until one has run,
// so the checks use value_or with the value that fails them when nothing was reported.
struct Outcome {
    std::optional<bool> succeeded;
    std::shared_ptr<IAssetFileDownloadRequest> request;
    int calls = 0;
    float progress = 0;
};

// The service on a configuration written per test; its cache lies in the fixture's folder.
class AssetsServiceTest : public WebFixture {
protected:
    fs::path ContentDir() const override { return content.Path(); }

    void TearDown() override
    {
        // A test can end before Start has made a service, hence the null check. The service is
        // shut down first, while the configuration it was started with is still in place; the
        // shared facade, storage and configuration cache are then cleared so that nothing reaches
        // the next test.
        if (service && service->IsInitialized()) service->Deinitialize();
        service.reset();
        Core::ResetFacade();
        Data::ConfigTools::SetStorage({});
        Data::ConfigTools::ResetConfigCache();
        WebFixture::TearDown();
    }

    // Takes the JSON of the CoreAssets node alone and wraps it into a whole configuration. The
    // default gives {"servicesFacade":{...},"CoreAssets":{"timeout":2000}}.
    void Start(const std::string& assetsNode = R"({"timeout":2000})")
    {
        WriteAll(content.Path() / "Resources" / "Core" / "config.json",
            R"({"servicesFacade":{"initializeCoreAutomatically":false},"CoreAssets":)" + assetsNode + "}");
        // The file is written before the storage is set and the cached configuration and facade
        // are dropped. Initializing the service before these resets could give it values left from
        // an earlier start.
        Data::ConfigTools::SetStorage({ nullptr, nullptr, {}, "hash", nullptr });
        Data::ConfigTools::ResetConfigCache();
        Core::ResetFacade();
        service = std::make_shared<AssetsService>();
        service->Initialize();
    }

    std::shared_ptr<Outcome> DownloadTemporary(const std::string& url, uint32_t version)
    {
        // Shared with the callbacks because they can run after this function has returned, and
        // would otherwise write to an object that is gone.
        auto outcome = std::make_shared<Outcome>();
        // Builds the success and the failure callback from one body. Both raise the same counter,
        // so a download that reports twice, or reports both ways, shows up as calls above 1.
        auto report = [outcome](bool success) {
            return [outcome, success](const std::shared_ptr<IAssetFileDownloadRequest>& request) {
                outcome->succeeded = success;
                outcome->request = request;
                ++outcome->calls;
            };
        };
        service->DownloadTemporaryResource(
            url, version, [outcome](float p) { outcome->progress = p; }, report(true), report(false));
        return outcome;
    }

    static bool Wait(const Outcome& outcome)
    {
        // Ends on failure as well as success, so callers check succeeded separately. False means
        // that no callback came within the pumping time.
        return PumpUntil([&] { return outcome.calls > 0; });
    }

    // Gives the expected full path of a cached temporary file. The extension is appended to the
    // URL's base path: ".png" for the content, ".meta" for the sidecar, nothing for content of
    // unmapped type.
    std::string Temp(const std::string& url, const std::string& extension = "") const
    {
        return (Persistent() / (AssetsUtility::GetTemporaryBasePathForUrl(url) + extension)).string();
    }

    static void SetAccessTime(const fs::path& file, std::chrono::system_clock::time_point when)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
        // The first entry is the access time, the second the modification time. UTIME_OMIT leaves
        // the latter as it is, so a test that passes depends on access time alone.
        timespec times[2] = { { seconds, 0 }, { 0, UTIME_OMIT } };
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    base::TemporaryFolder content;
    support::LoopbackServer server;
    std::shared_ptr<AssetsService> service;
};

TEST_F(AssetsServiceTest, ATemporaryDownloadIsStoredWithItsSidecarAndThenAnsweredFromTheCache)
{
    server.Route("/creatives/banner.png", LoopbackRoute().Body("png bytes", "image/png"));
    Start();
    // The route is registered without the query, but the query stays part of the URL that the
    // request reports and the cache name is derived from.
    const std::string url = server.Url("/creatives/banner.png?size=2");
    auto first = DownloadTemporary(url, 1);
    EXPECT_EQ(first->calls, 0) << "not cached: answered later";
    ASSERT_TRUE(Wait(*first));
    ASSERT_TRUE(first->succeeded.value_or(false));
    EXPECT_EQ(first->request->FileUrl(), url);
    EXPECT_EQ(first->request->DestinationPath(), Temp(url, ".png"));
    EXPECT_EQ(ReadAll(Temp(url, ".png")), "png bytes");
    EXPECT_EQ(ReadAll(Temp(url, ".meta")), R"({"fileVersion":1,"mimeType":"image/png","fileExtension":".png"})");
    EXPECT_TRUE(fs::path(Temp(url)).filename().string().starts_with("banner_"));

    auto second = DownloadTemporary(url, 1);
    EXPECT_EQ(second->calls, 1) << "answered inside the call";
    EXPECT_TRUE(second->succeeded.value_or(false));
    EXPECT_EQ(second->request->DestinationPath(), first->request->DestinationPath());
    // Nothing was downloaded for this answer, so the download location is empty although
    // DestinationPath names the cached file.
    EXPECT_EQ(second->request->DownloadedFileLocation(), "");
    EXPECT_FLOAT_EQ(second->progress, 1.0f);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The condition never holds, so this pumps for the full 20 ms and gives a wrongly repeated
    // callback time to arrive before the count is checked.
    PumpUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(first->calls, 1);
}

// An empty URL is answered inside the call through the failure callback, with a null request.
// Callbacks therefore can't rely on the request being there. Progress is still reported as 1.
TEST_F(AssetsServiceTest, AnEmptyUrlFailsWithoutARequestOrTheDisk)
{
    Start();
    auto outcome = DownloadTemporary("", 1);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->succeeded.value_or(true));
    EXPECT_EQ(outcome->request, nullptr);
    EXPECT_FLOAT_EQ(outcome->progress, 1.0f);
    EXPECT_TRUE(FilesBelow(Persistent()).empty());
}

TEST_F(AssetsServiceTest, SidecarVersionsDecideWhetherToDownloadAgainAndTheNewCopyReplacesTheOld)
{
    const std::string url = server.Url("/ad/video.bin");
    server.Route("/ad/video.bin", LoopbackRoute().Body("gif bytes", "image/gif"));
    Start();
    // Seeds a version 3 entry with another extension than the server's image/gif will produce, so
    // the download can't simply overwrite the old content file.
    WriteAll(Temp(url, ".png"), "old png");
    WriteAll(Temp(url, ".meta"), R"({"fileVersion":3,"mimeType":"image/png","fileExtension":".png"})");

    // A stored version at or above the wanted one is enough: 3 satisfies 2, with a warning, and 3
    // satisfies 3, but 4 calls for a download.
    EXPECT_TRUE(service->IsTemporaryResourceUpToDate(url, 2));
    EXPECT_TRUE(logs.Contains(Severity::Warning, "version is higher than required"));
    EXPECT_TRUE(service->IsTemporaryResourceUpToDate(url, 3));
    EXPECT_FALSE(service->IsTemporaryResourceUpToDate(url, 4));

    auto outcome = DownloadTemporary(url, 4);
    ASSERT_TRUE(Wait(*outcome));
    ASSERT_TRUE(outcome->succeeded.value_or(false));
    EXPECT_EQ(outcome->request->DestinationPath(), Temp(url, ".gif"));
    const std::string base = fs::path(Temp(url)).filename().string();
    // The exact listing shows that the old .png is gone and that one sidecar is left, now
    // describing the .gif.
    EXPECT_EQ(FilesBelow(Persistent() / "Temp"), (std::vector<std::string> { base + ".gif", base + ".meta" }));
    EXPECT_EQ(ReadAll(Temp(url, ".meta")), R"({"fileVersion":4,"mimeType":"image/gif","fileExtension":".gif"})");
    EXPECT_EQ(service->GetCachedTemporaryResourcePath(url), Temp(url, ".gif"));
}

TEST_F(AssetsServiceTest, ContentTypesWithParametersGetNoExtension)
{
    const std::string url = server.Url("/photo.jpg");
    // The parameter after the semicolon keeps the type from matching, and the .jpg in the URL is
    // not used instead. The file is stored under the bare base path, while the sidecar keeps the
    // full type text and an empty extension.
    server.Route("/photo.jpg", LoopbackRoute().Body("jpeg", "image/jpeg; charset=binary"));
    Start();
    auto outcome = DownloadTemporary(url, 1);
    ASSERT_TRUE(Wait(*outcome));
    EXPECT_EQ(outcome->request->DestinationPath(), Temp(url));
    EXPECT_EQ(
        ReadAll(Temp(url, ".meta")), R"({"fileVersion":1,"mimeType":"image/jpeg; charset=binary","fileExtension":""})");
}

TEST_F(AssetsServiceTest, RetentionDeletesTemporaryFilesUnusedForLongerAndKeepsNewerOnes)
{
    const auto now = std::chrono::system_clock::now();
    // These URLs are not requested; they only yield two different cache names.
    const std::string oldUrl = "https://cdn.example.com/old.png";
    const std::string newUrl = "https://cdn.example.com/new.png";
    for (const auto& url : { oldUrl, newUrl }) {
        WriteAll(Temp(url, ".png"), "image");
        WriteAll(Temp(url, ".meta"), R"({"fileVersion":1,"mimeType":"image/png","fileExtension":".png"})");
    }
    // Both sides of the seven-day limit: one second beyond it is deleted, six days is kept. The
    // sidecars get no access time of their own, so the old one must go along with its content
    // file.
    SetAccessTime(Temp(oldUrl, ".png"), now - std::chrono::hours(24 * 7) - std::chrono::seconds(1));
    SetAccessTime(Temp(newUrl, ".png"), now - std::chrono::hours(24 * 6));
    Start();
    EXPECT_FALSE(fs::exists(Temp(oldUrl, ".png")));
    EXPECT_FALSE(fs::exists(Temp(oldUrl, ".meta")));
    EXPECT_TRUE(fs::exists(Temp(newUrl, ".png")));
    EXPECT_TRUE(fs::exists(Temp(newUrl, ".meta")));
    EXPECT_TRUE(fs::is_directory(Persistent() / "Temp"));
}

// hero has one unnamed default variant and is cached as AssetBundles/hero. map has only named
// variants, cached as map/hd and map/sd. The order hd, sd matters to the test of default variants.
constexpr const char* TwoResources = R"({"serverConfig":{"url":"http://127.0.0.1:1/"},"resources":[
    {"identifier":"hero","defaultVariant":{"serverRelativePath":"hero.bundle"}},
    {"identifier":"map","variants":[{"identifier":"hd","serverRelativePath":"map_hd"},
                                    {"identifier":"sd","serverRelativePath":"map_sd"}]}]})";

TEST_F(AssetsServiceTest, StartRemovesCacheFilesNoResourceNamesAndTheFoldersTheyLeaveEmpty)
{
    const std::string meta = R"({"fileVersion":1,"mimeType":null,"fileExtension":""})";
    const fs::path bundles = Persistent() / "AssetBundles";
    for (const char* kept : { "hero", "map/hd", "map/sd" }) {
        WriteAll(bundles / kept, "kept");
        WriteAll(bundles / (std::string(kept) + ".meta"), meta);
    }
    // The nested name checks that cleaning climbs upwards: once thing and its sidecar are gone,
    // deep is empty, and then old is too.
    for (const char* unnamed : { "villain", "old/deep/thing" }) {
        WriteAll(bundles / unnamed, "unnamed");
        WriteAll(bundles / (std::string(unnamed) + ".meta"), meta);
    }
    // A link out of the cache is neither followed nor its target touched.
    base::TemporaryFolder outside;
    WriteAll(outside.Path() / "precious", "keep");
    WriteAll(outside.Path() / "precious.meta", meta);
    fs::create_directory_symlink(outside.Path(), bundles / "link");
    Start(TwoResources);
    EXPECT_EQ(FilesBelow(bundles),
        (std::vector<std::string> { "hero", "hero.meta", "link", "map/hd", "map/hd.meta", "map/sd", "map/sd.meta" }));
    EXPECT_FALSE(fs::exists(bundles / "old"));
    EXPECT_EQ(FilesBelow(outside.Path()), (std::vector<std::string> { "precious", "precious.meta" }));
    EXPECT_TRUE(
        logs.Contains(Severity::Info, "Removed undefined assets resource from the cache: AssetBundles/villain"));

    fs::remove(bundles / "link");
    service->DeleteCachedResource("hero");
    EXPECT_TRUE(fs::is_directory(bundles)) << "the cache folder itself stays";
}

TEST_F(AssetsServiceTest, ConfigurationThatPointsOutsideTheCacheTouchesNothingThere)
{
    // The victim lies beside the cache folder, exactly where "../victim" leads from AssetBundles.
    // With its sidecar it looks like a complete cache entry, so following the identifier would
    // find it and could delete it.
    const fs::path victim = Persistent() / "victim";
    WriteAll(victim, "keep");
    WriteAll(Persistent() / "victim.meta", R"({"fileVersion":9,"mimeType":null,"fileExtension":""})");
    Start(R"({"serverConfig":{"url":"http://127.0.0.1:1"},"resources":[
        {"identifier":"../victim","defaultVariant":{"serverRelativePath":"../../victim"}},
        {"identifier":"abs","variants":[{"identifier":"/etc/passwd","serverRelativePath":"x"}]}]})");
    // Such a resource is known but has no usable cache path. Queries answer false or an empty
    // string and deletion does nothing, unlike the unknown names elsewhere, which throw.
    EXPECT_FALSE(service->IsResourceUpToDate("../victim"));
    service->DeleteCachedResource("../victim");
    service->DeleteCachedResource("abs", "/etc/passwd");
    EXPECT_EQ(service->GetCachedResourcePath("../victim"), "");
    Outcome outcome;
    service->DownloadResource("../victim", ProgressCallback(), FileRequestCallback(),
        [&](const std::shared_ptr<IAssetFileDownloadRequest>& request) {
            outcome.request = request;
            ++outcome.calls;
        });
    // Checked without pumping, because the refusal comes inside the call. That is also why the
    // callback may refer to an Outcome on the stack.
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.request->StatusCode(), 400);
    auto texture = service->LoadTexture("../victim");
    EXPECT_TRUE(texture->IsDone());
    EXPECT_FALSE(texture->IsSuccessful());
    EXPECT_EQ(ReadAll(victim), "keep");
    EXPECT_TRUE(fs::exists(Persistent() / "victim.meta"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AssetsServiceTest, VariantsFollowTheResourcesOrderAndUnknownNamesAreArgumentErrors)
{
    Start(TwoResources);
    // map has only named variants, so a call without a variant has nothing to choose until a
    // default variant is added.
    EXPECT_THROW(service->IsResourceUpToDate("map"), std::invalid_argument) << "no default variant yet";
    // Added in the opposite order to the configuration. The path below still ends in map/hd, since
    // the first variant in the resource's own list that is among the defaults wins.
    service->AddDefaultVariant("sd");
    service->AddDefaultVariant("hd");
    EXPECT_EQ(service->GetCachedResourcePath("map"), (Persistent() / "AssetBundles" / "map" / "hd").string());
    EXPECT_EQ(service->GetCachedResourcePath("hero"), (Persistent() / "AssetBundles" / "hero").string());
    EXPECT_THROW(service->IsResourceUpToDate("nothing"), std::invalid_argument);
    EXPECT_THROW(service->IsResourceUpToDate("map", "uhd"), std::invalid_argument);
}

TEST_F(AssetsServiceTest, AVariantDownloadsOnceAtATimeAndACancelledLoadEndsOnce)
{
    // The response stalls early, which holds the download open while the test makes competing
    // requests and then cancels.
    server.Route("/map_hd", LoopbackRoute().Body(std::string(5000, 'm')).StallAfter(10));
    const std::string node =
        std::string(R"({"timeout":5000,"serverConfig":{"url":")") + server.Url("") + R"("},"resources":[
        {"identifier":"map","variants":[{"identifier":"hd","serverRelativePath":"/map_hd"}]}]})";
    Start(node);
    int finished = 0;
    auto texture =
        service->LoadTexture("map", "hd", ITextureRequest::Handler::From([&](ITextureRequest&) { ++finished; }));
    EXPECT_EQ(texture->State(), AssetRequestState::Downloading);
    EXPECT_TRUE(service->IsDownloadingResource("map", "hd"));

    Outcome second;
    service->DownloadResource("map", "hd", {}, {}, [&](const std::shared_ptr<IAssetFileDownloadRequest>& request) {
        second.request = request;
        ++second.calls;
    });
    // A second download of the same variant is refused through its failure callback with 402 and
    // leaves the first running. LoadTexture meets the same refusal and returns a request that is
    // already done.
    ASSERT_EQ(second.calls, 1) << "refused at once";
    EXPECT_EQ(second.request->StatusCode(), AssetsRequestStatusCode::AlreadyDownloading);
    auto another = service->LoadTexture("map", "hd");
    EXPECT_EQ(another->StatusCode(), 402);
    EXPECT_TRUE(another->IsDone());

    service->CancelDownload("map", "hd");
    // Cancelling marks the texture 499 and calls its finished handler at once, while the transfer
    // itself ends later under pumping. Its status 401 then replaces 499, but must not raise the
    // finished count again.
    EXPECT_EQ(texture->StatusCode(), 499);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(PumpUntil([&] { return !service->IsDownloadingResource("map", "hd"); }));
    EXPECT_EQ(texture->StatusCode(), 401) << "the download's own status follows";
    EXPECT_EQ(finished, 1) << "the end is reported once";
    EXPECT_FALSE(fs::exists(Persistent() / "AssetBundles" / "map" / "hd"));
}

TEST_F(AssetsServiceTest, ATemporaryTextureIsDownloadedThenLoaded)
{
    // A PNG header of a 3 x 2 image; nothing is decoded beyond it.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x03\0\0\0\x02", 24);
    server.Route("/t.png", LoopbackRoute().Body(png, "image/png"));
    server.Route("/junk.png", LoopbackRoute().Body("not an image", "image/png"));
    Start();
    auto texture = service->LoadTemporaryTexture(server.Url("/t.png"), 1);
    ASSERT_TRUE(PumpUntil([&] { return texture->IsDone(); }));
    ASSERT_TRUE(texture->IsSuccessful()) << texture->Error();
    EXPECT_EQ(texture->LoadedTexture()->Width(), 3);
    EXPECT_EQ(texture->LoadedTexture()->Height(), 2);

    // Success here means that the download and the load ran through, not that the data was an
    // image. The texture keeps its initial width of 4 and the format passed in.
    auto junk = service->LoadTemporaryTexture(server.Url("/junk.png"), 1, TextureFormat::RGBA32, 1, true);
    ASSERT_TRUE(PumpUntil([&] { return junk->IsDone(); }));
    EXPECT_TRUE(junk->IsSuccessful()) << "undecodable data still give the texture as created";
    EXPECT_EQ(junk->LoadedTexture()->Width(), 4);
    EXPECT_EQ(junk->LoadedTexture()->Format(), TextureFormat::RGBA32);
}

} // namespace
} // namespace kit_test
