/*
 * Runs downloads against a local HTTP server and checks what they leave behind: status code, order
 * of events, file content and no temporary files. Start builds a request, connects its events to a
 * record on the heap and begins the transfer; Finish then pumps the main loop until the request is
 * complete. The events are dispatched in the main thread, so a running transfer shows its results
 * only while the test pumps. The HTTP client and the background worker are reached through static
 * calls, so settings and shutdowns affect more than one request.
 */
#include "WebTestSupport.h"

#include "kit/core/downloads/FileDownloadRequest.h"
#include "kit/core/threads/BackgroundWorker.h"
#include "kit/core/web/RequestProcessor.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificates.h"

#include <algorithm>
#include <fstream>

namespace kit_test {
namespace {

namespace fs = std::filesystem;
using namespace Tavelund::Web;
using std::chrono::milliseconds;
using support::LoopbackRoute;
using support::LoopbackServer;

// One download watched from the main thread: its events in order and its end.
struct Watched {
    std::shared_ptr<FileDownloadRequest> request;
    std::vector<std::string> events;
    // Only the latest value is kept. Anything above zero tells a test that part of the body has
    // arrived.
    float lastProgress = 0;
};

class FileDownloadTest : public WebFixture {
protected:
    fs::path Destination() const { return Persistent() / "downloads" / "file.bin"; }

    std::unique_ptr<Watched> Start(
        const std::string& url, int timeout = FileDownloadRequest::DefaultTimeout, bool overwrite = true)
    {
        auto watched = std::make_unique<Watched>();
        // The handlers hold this plain pointer, which stays valid when the unique_ptr is moved to
        // the caller. The caller must keep the record alive until the request has sent its last
        // event.
        auto* w = watched.get();
        w->request = FileDownloadRequest::Create(url, Destination().string(), timeout);
        w->request->DispatchEventsInMainThread = true;
        w->request->OverwriteIfExists = overwrite;
        w->request->Succeded += base::Delegate<void()>::From([w] { w->events.push_back("Succeded"); });
        w->request->Failed += base::Delegate<void()>::From([w] { w->events.push_back("Failed"); });
        w->request->Executed += base::Delegate<void()>::From([w] { w->events.push_back("Executed"); });
        w->request->DownloadProgressChangedTo +=
            base::Delegate<void(float)>::From([w](float progress) { w->lastProgress = progress; });
        // Comes last because a request can fail inside this call, as with an existing destination,
        // and handlers added afterwards would miss its events.
        w->request->StartDownload();
        return watched;
    }

    // False means that the wait ended before the request did, so callers assert the result before
    // they look at codes or files.
    static bool Finish(Watched& watched)
    {
        return PumpUntil([&] { return watched.request->Completed; });
    }

    // Nothing but the destination (if any) is left in its folder: no temporary file.
    std::vector<std::string> DownloadFolder() const { return FilesBelow(Destination().parent_path()); }

    LoopbackServer server;
};

TEST_F(FileDownloadTest, DownloadsTheBodyIntoPlaceWithProgressAndEventsInOrder)
{
    const std::string body(100000, 'a');
    server.Route("/file", LoopbackRoute().Body(body, "application/octet-stream"));
    // Named like the destination plus a temporary suffix. The download has to clear it away,
    // because the folder check at the end allows nothing but file.bin.
    WriteAll(Destination().string() + ".999999999-1.tmp", "left by a killed run");
    auto watched = Start(server.Url("/file"));
    ASSERT_TRUE(Finish(*watched));
    EXPECT_EQ(watched->events, (std::vector<std::string> { "Succeded", "Executed" }));
    // Zero is the downloader's own success code, not the HTTP status, which would be 200 here.
    EXPECT_EQ(watched->request->StatusCode, 0);
    EXPECT_FLOAT_EQ(watched->lastProgress, 1.0f);
    EXPECT_EQ(ReadAll(Destination()), body);
    EXPECT_EQ(DownloadFolder(), (std::vector<std::string> { "file.bin" }));
}

TEST_F(FileDownloadTest, AnExistingDestinationFailsAtOnceWith102AndAsksNothing)
{
    WriteAll(Destination(), "old");
    server.Route("/file", LoopbackRoute().Body("new"));
    auto watched = Start(server.Url("/file"), FileDownloadRequest::DefaultTimeout, false);
    // No pumping here: the refusal is decided before anything is sent, so the request is already
    // complete, and the server's request list must stay empty.
    ASSERT_TRUE(watched->request->Completed) << "answered before StartDownload returns";
    EXPECT_EQ(watched->request->StatusCode, 102);
    EXPECT_EQ(watched->request->Error,
        "Destination target file (" + Destination().string() +
            ") exists. Set OverwriteIfExists to true, if you want to enable file overwrites.");
    EXPECT_EQ(watched->events, (std::vector<std::string> { "Failed", "Executed" }));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(ReadAll(Destination()), "old");
}

TEST_F(FileDownloadTest, ANameThatLeavesItsTargetFolderFailsBeforeAnyRequest)
{
    server.Route("/file", LoopbackRoute().Body("payload"));
    const std::string absolute = (Persistent().parent_path() / "outside.bin").string();
    for (auto target :
        { Tavelund::Utility::TargetDirectory::PersistentDataPath, Tavelund::Utility::TargetDirectory::Cache }) {
        // "../x" leaves the folder directly, "a/../../x" goes down one level and up two, the
        // absolute path ignores the folder, and the empty name gives no file at all.
        for (const std::string& name : { std::string("../x"), std::string("a/../../x"), absolute, std::string("") }) {
            SCOPED_TRACE(name);
            auto request = FileDownloadRequest::Create(server.Url("/file"), name, target);
            // Overwriting is allowed so that a file that happens to exist cannot be the reason for
            // the failure.
            request->OverwriteIfExists = true;
            request->StartDownload();
            ASSERT_TRUE(request->Completed);
            EXPECT_EQ(request->StatusCode, 100);
            EXPECT_NE(request->Error.find("is not a relative name inside its target folder"), std::string::npos);
        }
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(fs::exists(absolute));
    EXPECT_FALSE(fs::exists(Persistent().parent_path() / "x"));

    // The dots alone are not refused: "sub/../inside.bin" resolves to inside.bin within the
    // folder, so this download has to succeed.
    auto inside = FileDownloadRequest::Create(
        server.Url("/file"), "sub/../inside.bin", Tavelund::Utility::TargetDirectory::PersistentDataPath);
    inside->DispatchEventsInMainThread = true;
    inside->StartDownload();
    ASSERT_TRUE(PumpUntil([&] { return inside->Completed; }));
    EXPECT_EQ(inside->StatusCode, 0) << inside->Error;
    EXPECT_EQ(ReadAll(Persistent() / "inside.bin"), "payload");
}

TEST_F(FileDownloadTest, ErrorStatusesMapToDownloaderCodesAndKeepTheOldFile)
{
    // Pairs of HTTP status and expected downloader code: 503 maps to 500, while 404 and 302 both
    // map to 400. The 302 is sent as a plain status and not through Redirect.
    const std::pair<int, int> cases[] = { { 404, 400 }, { 503, 500 }, { 302, 400 } };
    for (const auto& [status, code] : cases) {
        // Written again in each round so that every status is tested against a known old file,
        // which the error page must not replace.
        WriteAll(Destination(), "old");
        server.Route("/status", LoopbackRoute().Status(status).Body("error page"));
        auto watched = Start(server.Url("/status"));
        ASSERT_TRUE(Finish(*watched));
        EXPECT_EQ(watched->request->StatusCode, code) << status;
        EXPECT_EQ(watched->events, (std::vector<std::string> { "Failed", "Executed" })) << status;
        EXPECT_EQ(ReadAll(Destination()), "old") << status;
        EXPECT_EQ(DownloadFolder(), (std::vector<std::string> { "file.bin" })) << status;
    }
}

TEST_F(FileDownloadTest, ACancelledDownloadFailsOnceWith401)
{
    // Sends 100 of 10000 bytes and then stalls, so the transfer is still under way when it is
    // cancelled.
    server.Route("/slow", LoopbackRoute().Body(std::string(10000, 'b')).StallAfter(100));
    auto watched = Start(server.Url("/slow"));
    // Also stops waiting when the request completes, so an early failure does not use up the whole
    // wait.
    ASSERT_TRUE(PumpUntil([&] { return watched->lastProgress > 0 || watched->request->Completed; }));
    watched->request->CancelDownload();
    ASSERT_TRUE(Finish(*watched));
    EXPECT_EQ(watched->request->StatusCode, 401);
    EXPECT_EQ(watched->request->Error, "Request has been cancelled.");
    // The condition is never true, so this pumps for the full 50 ms and gives a wrongly repeated
    // event time to appear before the list is checked.
    PumpUntil([] { return false; }, milliseconds(50));
    EXPECT_EQ(watched->events, (std::vector<std::string> { "Failed", "Executed" }));
    EXPECT_TRUE(DownloadFolder().empty());
}

TEST_F(FileDownloadTest, AStallMidBodyTimesOutWhileASlowSteadyStreamCompletes)
{
    server.Route("/stall", LoopbackRoute().Body(std::string(10000, 'c')).StallAfter(1000));
    auto stalled = Start(server.Url("/stall"), 600);
    ASSERT_TRUE(Finish(*stalled));
    EXPECT_EQ(stalled->request->StatusCode, 2);
    EXPECT_EQ(stalled->request->Error, "Request timed out.");
    EXPECT_TRUE(DownloadFolder().empty());

    const std::string body(1200, 'd');
    // Twelve chunks of 100 bytes, 100 ms apart, take about 1.2 seconds in all, twice the 600 ms
    // timeout. The download still has to succeed, because the timeout measures silence and not the
    // total time.
    server.Route("/steady", LoopbackRoute().Body(body).Chunked(100, milliseconds(100)));
    auto steady = Start(server.Url("/steady"), 600);
    ASSERT_TRUE(Finish(*steady));
    EXPECT_EQ(steady->request->StatusCode, 0) << steady->request->Error;
    EXPECT_EQ(ReadAll(Destination()), body);
}

TEST_F(FileDownloadTest, ATrickleThatNeverGoesSilentEndsAtTheTotalLimit)
{
    net::HttpClientSettings settings;
    settings.totalTimeout = milliseconds(1000);
    RequestProcessor::SetClientSettings(settings);
    // One byte every 200 ms never reaches the 600 ms silence timeout, and the whole body would
    // take about 20 seconds. Only the total limit of 1000 ms can end it, with the same code 2 as a
    // stall.
    server.Route("/trickle", LoopbackRoute().Body(std::string(100, 't')).Chunked(1, milliseconds(200)));
    auto watched = Start(server.Url("/trickle"), 600);
    ASSERT_TRUE(Finish(*watched));
    EXPECT_EQ(watched->request->StatusCode, 2);
    EXPECT_TRUE(DownloadFolder().empty());
}

// The kit's own threads of this process (HTTP workers and the file worker), by their names.
size_t KitThreadCount()
{
    size_t count = 0;
    // Linux lists each thread of the process as a folder here, with the thread's name in its comm
    // file. A thread that ends during the walk can leave a file that no longer opens; getline then
    // fails and the thread is not counted.
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("lark-")) ++count;
    }
    return count;
}

TEST_F(FileDownloadTest, TwentyDownloadsAtOnceShareTheClientAndLeaveNoThreadAfterShutdown)
{
    // Threads left by earlier tests would spoil the counts, so both pools are shut down first. The
    // downloads below have to bring them up again by themselves.
    RequestProcessor::Shutdown();
    Tavelund::Utility::BackgroundWorker::Shutdown();
    ASSERT_EQ(KitThreadCount(), 0u);
    server.Route("/file", LoopbackRoute().Body(std::string(20000, 'b')));
    std::vector<std::shared_ptr<FileDownloadRequest>> requests;
    for (int i = 0; i < 20; ++i) {
        auto request = FileDownloadRequest::Create(server.Url("/file"), "many/" + std::to_string(i) + ".bin",
            Tavelund::Utility::TargetDirectory::PersistentDataPath);
        request->DispatchEventsInMainThread = true;
        request->StartDownload();
        requests.push_back(request);
    }
    // Twenty requests must not mean twenty threads. The count is taken right after the last start
    // and is held to the client's default number of workers.
    EXPECT_LE(KitThreadCount(), static_cast<size_t>(net::HttpClientSettings {}.workerCount));
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& request) { return request->Completed; });
    }));
    for (const auto& request : requests)
        EXPECT_EQ(request->StatusCode, 0) << request->Error;
    EXPECT_EQ(FilesBelow(Persistent() / "many").size(), 20u);

    // Both shutdowns are needed before counting, since the HTTP workers and the file worker are
    // separate.
    RequestProcessor::Shutdown();
    Tavelund::Utility::BackgroundWorker::Shutdown();
    EXPECT_EQ(KitThreadCount(), 0u);
}

TEST_F(FileDownloadTest, AnUntrustedServerIsRefusedAndTrustedThroughTheCaSetting)
{
    support::TempDir certificates;
    support::TestCertificates tls(certificates.Path());
    LoopbackServer secure(tls.Server());
    secure.Route("/file", LoopbackRoute().Body("secret"));

    // The client has not been given this server's authority yet, so the connection fails with 400
    // and no file may appear.
    auto refused = Start(secure.Url("/file"));
    ASSERT_TRUE(Finish(*refused));
    EXPECT_EQ(refused->request->StatusCode, 400);
    EXPECT_FALSE(fs::exists(Destination()));

    net::HttpClientSettings settings;
    settings.caFile = tls.CaFile();
    // Only requests started after this use the new authority file, so the same URL is now expected
    // to work.
    RequestProcessor::SetClientSettings(settings);
    auto trusted = Start(secure.Url("/file"));
    ASSERT_TRUE(Finish(*trusted));
    EXPECT_EQ(trusted->request->StatusCode, 0) << trusted->request->Error;
    EXPECT_EQ(ReadAll(Destination()), "secret");
    // Drops the client's kept-alive connection, which the server would otherwise wait out.
    RequestProcessor::SetClientSettings({});
}

TEST_F(FileDownloadTest, ARedirectToPlainHttpBeyondLoopbackIsRefused)
{
    // The target is neither HTTPS nor on loopback, so the request must fail instead of following
    // it. The test fixes no particular code, only that it is not zero.
    server.Redirect("/moved", 302, "http://assets.example.com/file.bin");
    auto watched = Start(server.Url("/moved"));
    ASSERT_TRUE(Finish(*watched));
    EXPECT_EQ(watched->events, (std::vector<std::string> { "Failed", "Executed" }));
    EXPECT_NE(watched->request->StatusCode, 0);
    EXPECT_FALSE(fs::exists(Destination()));
}

TEST_F(FileDownloadTest, AFullDiskFailsWithoutLeavingAPartialFile)
{
    WriteAll(Destination(), "old");
    server.Route("/big", LoopbackRoute().Body(std::string(200000, 'e')));
    // The limit of 50000 bytes lies below the 200000-byte body, so writing fails partway, much as
    // on a full disk. The old file is written before the limit is set.
    FileSizeLimit full(50000);
    auto watched = Start(server.Url("/big"));
    ASSERT_TRUE(Finish(*watched));
    // Either of two codes is accepted, so the test does not fix the step at which the write error
    // is noticed.
    EXPECT_TRUE(watched->request->StatusCode == 100 || watched->request->StatusCode == 101)
        << watched->request->StatusCode;
    EXPECT_EQ(watched->events, (std::vector<std::string> { "Failed", "Executed" }));
    EXPECT_EQ(ReadAll(Destination()), "old");
    EXPECT_EQ(DownloadFolder(), (std::vector<std::string> { "file.bin" }));
}

TEST_F(FileDownloadTest, StatusCodesAndMessages)
{
    EXPECT_EQ(GetMessage(2), "Request timed out.");
    EXPECT_EQ(GetMessage(401), "Web request has been cancelled.");
    EXPECT_FALSE(GetMessage(3).has_value());
    // The values sit on both sides of each boundary: 200 to 299 is success, 500 to 599 is a server
    // error, and the values outside both ranges, even 199 and 600, count as a bad request.
    const std::pair<int, FileDownloaderStatusCode> cases[] = { { 199, FileDownloaderStatusCode::BadWebRequest },
        { 200, FileDownloaderStatusCode::Success }, { 299, FileDownloaderStatusCode::Success },
        { 300, FileDownloaderStatusCode::BadWebRequest }, { 499, FileDownloaderStatusCode::BadWebRequest },
        { 500, FileDownloaderStatusCode::ServerError }, { 599, FileDownloaderStatusCode::ServerError },
        { 600, FileDownloaderStatusCode::BadWebRequest } };
    for (const auto& [status, code] : cases)
        EXPECT_EQ(AnalyzeHttpStatusCode(status), code) << status;

    auto request = FileDownloadRequest::Create("http://127.0.0.1/x", Destination().string());
    // A failure must not carry the success code, so passing Success gives 1. The request is never
    // started, so nothing is sent to the address.
    request->FailRequest("boom", FileDownloaderStatusCode::Success);
    EXPECT_EQ(request->StatusCode, 1);
    EXPECT_TRUE(request->Completed);
}

} // namespace
} // namespace kit_test
