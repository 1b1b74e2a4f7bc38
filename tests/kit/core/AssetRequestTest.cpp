/*
 * Drives asset requests by hand, without the service that hands them out elsewhere in these tests.
 * Bundle and texture requests are put into a state directly, so their result, handlers and log
 * entries can be read right after the call. The file request runs against a loopback server, and
 * the test pumps until it is done before reading paths and counts. Two tables pin down how
 * downloader statuses and content types are translated.
 */
#include "WebTestSupport.h"

#include "kit/core/assets/AssetFileDownloadRequest.h"
#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/assets/BundleRequest.h"
#include "kit/core/assets/TextureRequest.h"
#include "tests/support/LoopbackServer.h"

namespace kit_test {
namespace {

using namespace Tavelund::Assets;
using Tavelund::Logging::Severity;

class AssetRequestTest : public WebFixture {
protected:
    // Outlives the client's kept-alive connections, which the fixture drops first.
    support::LoopbackServer server;
};

TEST_F(AssetRequestTest, AFailureWithoutErrorTextBecomesUnknownEvenForABundle)
{
    BundleRequest request;
    int finished = 0;
    float progress = 0;
    request.AddFinished(IBundleRequest::Handler::From([&](IBundleRequest&) { ++finished; }));
    request.AddProgressUpdated(IBundleRequest::Handler::From([&](IBundleRequest& r) { progress = r.Progress(); }));
    // Finish(false) with no error set beforehand fills in a fallback text and status 1. Progress
    // still ends at 1, so a full bar does not mean success.
    request.Finish(false);
    EXPECT_EQ(request.Error(), "Unknown texture request error.");
    EXPECT_EQ(request.StatusCode(), 1);
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.State(), AssetRequestState::Idle);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(logs.Contains(Severity::Error, "Asset request finished with an unknown error."));
}

TEST_F(AssetRequestTest, CancellingARequestThatIsNotDownloadingOnlyWarns)
{
    TextureRequest request;
    request.SetState(AssetRequestState::Loading);
    request.CancelDownload();
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.State(), AssetRequestState::Loading);
    EXPECT_TRUE(logs.Contains(Severity::Warning, "Cannot cancel request which is currently not downloading file."));
}

TEST_F(AssetRequestTest, DownloaderStatusesTranslate)
{
    // Pairs of downloader status and expected result: 102 folds into 100, while 2 and the unlisted
    // 777 both fall back to 1.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 100, 100 }, { 101, 101 }, { 102, 100 },
        { 400, 400 }, { 401, 401 }, { 500, 500 }, { 777, 1 } };
    for (const auto& [downloader, assets] : cases)
        EXPECT_EQ(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(downloader), assets) << downloader;
    EXPECT_EQ(AssetsRequestStatusCode::GetMessage(402), "Already downloading the assets resource by another request.");
    EXPECT_FALSE(AssetsRequestStatusCode::GetMessage(2));
}

TEST_F(AssetRequestTest, AFileRequestStartsOnceAndNotAfterItsEnd)
{
    server.Route("/f", support::LoopbackRoute().Body("x", "text/html"));
    auto request = AssetFileDownloadRequest::Create(server.Url("/f"), "Temp/f", 1, 2000);
    int succeeded = 0;
    request->StartDownload({}, [&](const std::shared_ptr<IAssetFileDownloadRequest>&) { ++succeeded; }, {});
    // The second start is refused and logged, but the running download keeps its own callbacks:
    // succeeded still ends at 1.
    request->StartDownload();
    EXPECT_TRUE(logs.Contains(Severity::Error, "The download process has already been started"));
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(succeeded, 1);
    // The extension is added from the content type, text/html giving .html. This location stays
    // relative, while DestinationPath includes the persistent folder.
    EXPECT_EQ(request->DownloadedFileLocation(), "Temp/f.html");
    EXPECT_EQ(request->DestinationPath(), (Persistent() / "Temp" / "f.html").string());
    request->StartDownload();
    EXPECT_TRUE(logs.Contains(Severity::Error, "The download process has already been finalized."));
    // One request in total shows that neither refused start reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AssetRequestTest, ContentTypesMapToExtensionsByExactText)
{
    // The comparison ignores neither case nor parameters, so "IMAGE/PNG" and a type with a charset
    // give no extension.
    const std::pair<std::optional<std::string>, std::string> cases[] = { { "video/mp4", ".mp4" },
        { "text/html", ".html" }, { "image/png", ".png" }, { "image/gif", ".gif" }, { "image/jpg", ".jpg" },
        { "image/jpeg", ".jpg" }, { "image/jpeg; charset=utf-8", "" }, { "IMAGE/PNG", "" }, { std::nullopt, "" } };
    for (const auto& [type, extension] : cases)
        EXPECT_EQ(AssetFileDownloadRequest::ExtensionForContentType(type), extension) << type.value_or("none");
}

} // namespace
} // namespace kit_test
