#include "platform/net/HttpClient.h"
#include "base/TemporaryFolder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>

namespace net {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TransportError; failed comparisons then show the error's name.
void PrintTo(TransportError error, std::ostream* out)
{
    *out << ToString(error);
}

} // namespace net

namespace {

using namespace std::chrono_literals;
using net::HttpClient;
using net::HttpClientSettings;
using net::HttpRequest;
using net::HttpResponse;
using net::TransportError;
using support::LoopbackRoute;
using support::LoopbackServer;
using testing::ElementsAre;

// Bridges a coroutine to a blocking wait: it awaits the task and hands the response to the
// promise, which must stay alive until then.
base::Task<> Deliver(base::Task<HttpResponse> task, std::promise<HttpResponse>* result)
{
    result->set_value(co_await task);
}

HttpResponse Await(base::Task<HttpResponse> task)
{
    std::promise<HttpResponse> promise;
    auto future = promise.get_future();
    // The returned task is kept in a local so that the coroutine lives until the result is in.
    // Nothing awaits it, so the wait relies on it running without further help. The promise is
    // declared earlier and is thus destroyed after it.
    auto delivery = Deliver(std::move(task), &promise);
    return future.get();
}

// Builds a request with all other fields at their defaults; tests change just what they are about.
HttpRequest Request(std::string url, std::string method = "GET")
{
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    return request;
}

// Bytes that differ along the body, so a lost or reordered piece shows.
std::string PatternBody(size_t size)
{
    std::string body(size, '\0');
    // The step of 7 visits all 26 letters before repeating, giving a, h, o and so on. The extra i
    // / 251 shifts the pattern by one letter every 251 bytes, so blocks of a round size do not
    // look alike when swapped.
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return body;
}

std::string Gzip(const std::string& text)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes unchanged, as the result is compared with the body sent.
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// Starting point for each client in these tests; a test that needs other values copies it and
// changes single fields.
HttpClientSettings TestSettings()
{
    HttpClientSettings settings;
    settings.workerCount = 2;
    settings.connectTimeout = 1s;
    // A safety net: a broken case fails instead of hanging the run.
    settings.totalTimeout = 10s;
    return settings;
}

// The server is declared before the client, so the client is destroyed first and its transfers end
// while the server still exists.
class HttpClientTest : public testing::Test {
protected:
    HttpResponse Send(HttpRequest request) { return Await(client.Send(std::move(request))); }

    LoopbackServer server;
    HttpClient client { TestSettings() };
};

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBody)
{
    server.Route("/hello",
        LoopbackRoute()
            .Header("X-Multi", "first")
            .Header("X-Multi", "second")
            .Header("X-Single", "one")
            .Body("hello there"));
    // The query is not part of the route: the server matches on "/hello" but records the full
    // target, and the final URL keeps the query too.
    HttpRequest request = Request(server.Url("/hello?q=1"));
    request.headers.Add("X-Token", "abc");

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::None) << response.errorMessage;
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello there");
    EXPECT_EQ(response.finalUrl, server.Url("/hello?q=1"));
    // Header names are looked up in a different case than they were sent, on both sides, because
    // they must match regardless of case.
    EXPECT_EQ(response.headers.Get("x-single"), "one");
    // Repeated headers are kept as separate values in the order they arrived.
    EXPECT_THAT(response.headers.GetAll("X-MULTI"), ElementsAre("first", "second"));
    EXPECT_EQ(response.headers.Get("Content-Type"), "text/plain");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/hello?q=1");
    EXPECT_EQ(requests[0].headers.Get("x-token"), "abc");
}

TEST_F(HttpClientTest, MethodsWithBodySendBodyAndHeaders)
{
    server.Route("/items", LoopbackRoute().Status(201).Body("created"));
    for (const char* method : { "POST", "PUT", "PATCH", "DELETE" }) {
        HttpRequest request = Request(server.Url("/items"), method);
        request.body = std::string("{\"method\":\"") + method + "\"}";
        request.headers.Set("Content-Type", "application/json");

        const HttpResponse response = Send(std::move(request));

        EXPECT_EQ(response.status, 201) << method;
        EXPECT_EQ(response.body, "created") << method;
        // The server keeps requests from earlier rounds, so the last entry is the one just sent.
        const auto recorded = server.Requests().back();
        EXPECT_EQ(recorded.method, method);
        EXPECT_EQ(recorded.body, std::string("{\"method\":\"") + method + "\"}");
        EXPECT_EQ(recorded.headers.Get("Content-Type"), "application/json") << method;
    }
}

TEST_F(HttpClientTest, HeadGetsStatusAndHeadersWithoutBody)
{
    server.Route("/file", LoopbackRoute().Body("0123456789"));

    const HttpResponse response = Send(Request(server.Url("/file"), "HEAD"));

    EXPECT_EQ(response.error, TransportError::None) << response.errorMessage;
    EXPECT_EQ(response.status, 200);
    // The length describes the body a GET would return, so a client that waited for those 10 bytes
    // would hang until a timeout.
    EXPECT_EQ(response.headers.Get("Content-Length"), "10");
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(server.Requests().back().method, "HEAD");
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotATransportError)
{
    server.Route("/busy", LoopbackRoute().Status(503).Body("try later"));
    // The first path has no route, so the server itself answers 404; the second is a route with an
    // error status. Both bodies must reach the caller.
    for (const char* path : { "/missing", "/busy" }) {
        const HttpResponse response = Send(Request(server.Url(path)));
        EXPECT_EQ(response.error, TransportError::None) << path;
        EXPECT_FALSE(response.IsSuccess()) << path;
        EXPECT_FALSE(response.body.empty()) << path;
    }
    EXPECT_EQ(Send(Request(server.Url("/missing"))).status, 404);
    EXPECT_EQ(Send(Request(server.Url("/busy"))).status, 503);
}

TEST_F(HttpClientTest, CompressedAnswerIsDecodedOnlyForARequestThatAskedForIt)
{
    const std::string body = PatternBody(100 * 1000);
    const std::string compressed = Gzip(body);
    // A type the loopback server would not compress again by itself.
    const char* type = "application/octet-stream";
    server.Route("/packed", LoopbackRoute().Header("Content-Encoding", "gzip").Body(compressed, type));
    server.Route("/broken", LoopbackRoute().Header("Content-Encoding", "gzip").Body("not gzip at all", type));
    server.Route("/cut", LoopbackRoute().Header("Content-Encoding", "gzip").Body(compressed.substr(0, 500), type));

    HttpRequest asked = Request(server.Url("/packed"));
    asked.acceptCompressed = true;
    const HttpResponse decoded = Send(std::move(asked));
    EXPECT_EQ(decoded.error, TransportError::None) << decoded.errorMessage;
    EXPECT_TRUE(decoded.body == body);
    EXPECT_THAT(server.Requests().back().headers.Get("Accept-Encoding").value_or(""), testing::HasSubstr("gzip"));

    const HttpResponse raw = Send(Request(server.Url("/packed")));
    EXPECT_TRUE(raw.body == compressed);
    EXPECT_EQ(server.Requests().back().headers.Get("Accept-Encoding"), std::nullopt);

    for (const char* path : { "/broken", "/cut" }) {
        HttpRequest request = Request(server.Url(path));
        request.acceptCompressed = true;
        EXPECT_EQ(Send(std::move(request)).error, TransportError::Other) << path;
    }
}

TEST_F(HttpClientTest, RedirectFollowedOrReturnedWithItsLocation)
{
    server.Redirect("/old", 302, "/new");
    server.Route("/new", LoopbackRoute().Body("moved here"));

    const HttpResponse followed = Send(Request(server.Url("/old")));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "moved here");
    EXPECT_EQ(followed.finalUrl, server.Url("/new"));
    // The redirect location is filled in only when the redirect is handed back; after following
    // it, the final URL tells where the answer came from.
    EXPECT_EQ(followed.redirectLocation, "");

    HttpRequest notFollowed = Request(server.Url("/old"));
    notFollowed.followRedirects = false;
    const HttpResponse answer = Send(std::move(notFollowed));
    EXPECT_EQ(answer.error, TransportError::None);
    EXPECT_EQ(answer.status, 302);
    // The server sends the relative "/new". The client resolves it against the request's URL for
    // redirectLocation but leaves the raw header as it came.
    EXPECT_EQ(answer.redirectLocation, server.Url("/new"));
    EXPECT_EQ(answer.headers.Get("Location"), "/new");
    EXPECT_EQ(answer.finalUrl, server.Url("/old"));
    // Two requests for the followed redirect and one for the other; a third hop would show up
    // here.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(HttpClientTest, ClientSettingTurnsRedirectsOff)
{
    HttpClientSettings settings = TestSettings();
    // Set for the whole client this time, while the request keeps its default, so the client's
    // setting has to win.
    settings.followRedirects = false;
    HttpClient noRedirects(settings);
    server.Redirect("/old", 301, "/new");

    const HttpResponse response = Await(noRedirects.Send(Request(server.Url("/old"))));

    EXPECT_EQ(response.status, 301);
    EXPECT_EQ(response.redirectLocation, server.Url("/new"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, RedirectKeepsOrDropsMethodAndBodyByStatus)
{
    struct Case {
        int status;
        const char* method;
        const char* body;
    };
    // After 301, 302 and 303 a POST goes on as a GET without its body; 307 and 308 repeat the
    // method and the body.
    const Case cases[] = { { 301, "GET", "" }, { 302, "GET", "" }, { 303, "GET", "" }, { 307, "POST", "data" },
        { 308, "POST", "data" } };
    server.Route("/target", LoopbackRoute().Body("done"));
    for (const Case& c : cases) {
        // Registering the same path again replaces the redirect, so each round answers with its
        // own status.
        server.Redirect("/form", c.status, "/target");
        HttpRequest request = Request(server.Url("/form"), "POST");
        request.body = "data";

        const HttpResponse response = Send(std::move(request));

        EXPECT_EQ(response.body, "done") << c.status;
        const auto recorded = server.Requests().back();
        EXPECT_EQ(recorded.path, "/target");
        EXPECT_EQ(recorded.method, c.method) << c.status;
        EXPECT_EQ(recorded.body, c.body) << c.status;
    }
}

TEST_F(HttpClientTest, RedirectLoopStopsAtTheLimit)
{
    server.Redirect("/loop", 302, "/loop");
    HttpRequest request = Request(server.Url("/loop"));
    request.maxRedirects = 3;

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::Other);
    EXPECT_EQ(response.status, 302);
    // The first request plus the three redirects allowed make four. The last redirect answer stays
    // visible as status 302 next to the error.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(HttpClientTest, CredentialsStayWithTheirOrigin)
{
    // The same server under the name localhost. A different host name counts as another origin
    // even though the port and the process are the same.
    const std::string otherOrigin = "http://localhost:" + std::to_string(server.Port()) + "/landing";
    server.Redirect("/same", 302, "/landing");
    server.Redirect("/other", 302, otherOrigin);
    server.Route("/landing", LoopbackRoute().Body("ok"));
    for (const char* path : { "/same", "/other" }) {
        HttpRequest request = Request(server.Url(path));
        request.headers.Add("Authorization", "Bearer secret");
        request.headers.Add("X-Plain", "kept");
        EXPECT_EQ(Send(std::move(request)).body, "ok") << path;
    }
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // The order is /same, /landing, /other, /landing, so entries 1 and 3 are the requests after
    // each redirect. Ordinary headers survive the change of origin, but Authorization does not.
    EXPECT_EQ(requests[1].headers.Get("Authorization"), "Bearer secret");
    EXPECT_EQ(requests[3].headers.Get("Authorization"), std::nullopt);
    EXPECT_EQ(requests[3].headers.Get("X-Plain"), "kept");
}

TEST_F(HttpClientTest, StalledBodyFailsWithInactivityOrTimeout)
{
    server.Route("/stall", LoopbackRoute().Body(PatternBody(64 * 1024)).StallAfter(16 * 1024));
    struct Case {
        std::chrono::milliseconds inactivity;
        std::chrono::milliseconds total;
        TransportError expected;
    };
    // In the first case the silence limit is reached long before the total of 10 seconds. In the
    // second, a zero silence limit must not fire, which leaves the total of 300 ms to end the
    // transfer.
    for (const Case& c :
        { Case { 300ms, 10s, TransportError::Inactivity }, Case { 0ms, 300ms, TransportError::Timeout } }) {
        HttpRequest request = Request(server.Url("/stall"));
        request.inactivityTimeout = c.inactivity;
        request.totalTimeout = c.total;

        const HttpResponse response = Send(std::move(request));

        EXPECT_EQ(response.error, c.expected) << response.errorMessage;
        // The headers and the first 16 KiB arrived before the stall, so the status is known
        // although the transfer failed.
        EXPECT_EQ(response.status, 200);
    }
}

TEST_F(HttpClientTest, SlowSteadyStreamOutlivesTheInactivityLimitAndReportsProgress)
{
    const std::string body = PatternBody(600);
    // Six pieces of 100 bytes, 150 ms apart, take longer in total than the 400 ms limit, but no
    // single pause comes near it. The limit must restart with each piece received.
    server.Route("/slow", LoopbackRoute().Body(body).Chunked(100, 150ms));
    std::vector<std::pair<uint64_t, std::optional<uint64_t>>> progress;
    HttpRequest request = Request(server.Url("/slow"));
    request.inactivityTimeout = 400ms;
    request.onProgress = [&progress](uint64_t received, std::optional<uint64_t> total) {
        progress.emplace_back(received, total);
    };

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::None) << response.errorMessage;
    EXPECT_EQ(response.body, body);
    // There is at least one report per piece, with the count strictly rising and the full size
    // known from the first report on.
    ASSERT_GE(progress.size(), 6u);
    EXPECT_EQ(progress.back().first, 600u);
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].second, 600u);
        if (i > 0) {
            EXPECT_GT(progress[i].first, progress[i - 1].first);
        }
    }
}

TEST_F(HttpClientTest, RefusedOrUnresolvedConnectionIsReportedAsRefused)
{
    support::RefusedPort port;
    // ".invalid" never resolves.
    for (const std::string& url : { port.Url("/x"), std::string("https://no-such-host.invalid/x") }) {
        const HttpResponse response = Send(Request(url));

        EXPECT_EQ(response.error, TransportError::Refused) << url << ": " << response.errorMessage;
        EXPECT_EQ(response.status, 0) << url;
    }
}

TEST_F(HttpClientTest, AHandshakeThatNeverEndsRunsOutTheConnectTime)
{
    support::SilentPort port;
    HttpRequest request = Request(port.Url("https", "/x"));
    request.connectTimeout = 300ms;

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::Timeout) << response.errorMessage;
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientTest, PlainHttpBeyondLoopbackIsRefusedBeforeConnecting)
{
    // A documentation address: any connection attempt would end in Timeout or Refused instead.
    const std::string outside = "http://192.0.2.1:8080/track";
    // The first hop goes to the loopback server, where plain HTTP is allowed; the check has to be
    // made again for the redirect target.
    server.Redirect("/hop", 302, outside);

    const HttpResponse direct = Send(Request(outside));
    EXPECT_EQ(direct.error, TransportError::InsecureUrl) << direct.errorMessage;
    EXPECT_EQ(direct.status, 0);

    const HttpResponse redirected = Send(Request(server.Url("/hop")));
    EXPECT_EQ(redirected.error, TransportError::InsecureUrl) << redirected.errorMessage;
    // The hop itself was answered, so its status and target are still reported next to the error,
    // unlike in the direct case.
    EXPECT_EQ(redirected.status, 302);
    EXPECT_EQ(redirected.redirectLocation, outside);
}

TEST_F(HttpClientTest, CancelFromAnotherThreadEndsTheRequest)
{
    server.Route("/stall", LoopbackRoute().Body(PatternBody(64 * 1024)).StallAfter(1024));
    std::promise<void> started;
    HttpRequest request = Request(server.Url("/stall"));
    // Progress may be reported several times, and setting the promise twice would throw, hence the
    // once flag. It sits behind a shared pointer because a once_flag can be neither copied nor
    // moved, which the callback's closure must allow.
    request.onProgress = [&started, once = std::make_shared<std::once_flag>()](uint64_t, std::optional<uint64_t>) {
        std::call_once(*once, [&started] { started.set_value(); });
    };
    // The token is copied out before the request is moved away; the copy still controls the same
    // request.
    const net::CancelToken token = request.cancel;

    auto pending = client.Send(std::move(request));
    // Waits for the first bytes so that the cancel hits a running transfer. This needs Send to
    // start the work before its task is awaited.
    started.get_future().wait();
    std::thread([token] { token.Cancel(); }).join();
    const HttpResponse response = Await(std::move(pending));

    EXPECT_EQ(response.error, TransportError::Cancelled);
}

TEST_F(HttpClientTest, CancelledBeforeItRunsNeverConnects)
{
    HttpRequest request = Request(server.Url("/any"));
    request.cancel.Cancel();

    EXPECT_EQ(Send(std::move(request)).error, TransportError::Cancelled);
    // The error alone could also come from a late cancel; the empty list proves that no request
    // was sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, ARequestFindingEveryWorkerBusyGetsAWorkerOfItsOwn)
{
    server.Route("/stall", LoopbackRoute().Body(PatternBody(4096)).StallAfter(1024));
    server.Route("/ok", LoopbackRoute().Body("fine"));
    std::promise<HttpResponse> stalled;
    auto stalledDone = stalled.get_future();
    // Declared after the promise, so it is destroyed first: its destructor cancels the stalled
    // request, and that handler still needs the promise.
    HttpClient pool(TestSettings());
    pool.Send(Request(server.Url("/stall")), [&](HttpResponse response) { stalled.set_value(response); });
    EXPECT_EQ(Await(pool.Send(Request(server.Url("/ok")))).body, "fine");
    // A wait of zero only polls. The stalled request must still be open, which shows that the
    // second answer did not have to wait for it.
    EXPECT_EQ(stalledDone.wait_for(0s), std::future_status::timeout);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsRunningQueuedAndResentRequests)
{
    server.Route("/stall", LoopbackRoute().Body(PatternBody(4096)).StallAfter(1024));
    // The promises live outside the inner block because the handlers set them while the client is
    // being destroyed at its end.
    std::promise<HttpResponse> running;
    std::promise<HttpResponse> queued;
    std::promise<HttpResponse> resent;
    {
        HttpClientSettings settings = TestSettings();
        settings.workerCount = 1;
        HttpClient shortLived(settings);
        shortLived.Send(Request(server.Url("/stall")), [&](HttpResponse response) { running.set_value(response); });
        // A handler that retries while the client shuts down, as a retry loop would.
        shortLived.Send(Request(server.Url("/stall")), [&](HttpResponse response) {
            queued.set_value(response);
            // This call reaches the client during its own shutdown. It must still be answered with
            // a cancel, since a handler that never ran would leave the wait below blocked.
            shortLived.Send(Request(server.Url("/stall")), [&](HttpResponse again) { resent.set_value(again); });
        });
    }
    EXPECT_EQ(running.get_future().get().error, TransportError::Cancelled);
    EXPECT_EQ(queued.get_future().get().error, TransportError::Cancelled);
    EXPECT_EQ(resent.get_future().get().error, TransportError::Cancelled);
    // The count is static and shared by all clients, so one request not counted off would also
    // upset later tests.
    EXPECT_EQ(HttpClient::InFlight(), 0u) << "every cancelled request is counted off";
}

TEST_F(HttpClientTest, ARequestIsInFlightUntilItsHandlerHasReturned)
{
    server.Route("/ok", LoopbackRoute().Body("fine"));
    HttpClient client(TestSettings());
    ASSERT_EQ(HttpClient::InFlight(), 0u);
    std::promise<void> entered;
    std::promise<void> release;
    std::promise<void> returned;
    client.Send(Request(server.Url("/ok")), [&](HttpResponse) {
        entered.set_value();
        release.get_future().wait();
    });
    entered.get_future().wait();
    EXPECT_EQ(HttpClient::InFlight(), 1u) << "answered, but not yet handed on";
    EXPECT_FALSE(HttpClient::AwaitNoneInFlight(20ms)) << "a wait ends at its limit";
    // A handler that throws is counted off too.
    client.Send(Request(server.Url("/ok")), [&](HttpResponse) {
        returned.set_value();
        throw std::runtime_error("handler failed");
    });
    release.set_value();
    returned.get_future().wait();
    // Woken by the last answer handed on, long before the limit.
    const auto waited = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpClient::AwaitNoneInFlight(10s));
    EXPECT_LT(std::chrono::steady_clock::now() - waited, 5s);
    EXPECT_EQ(HttpClient::InFlight(), 0u);
}

TEST_F(HttpClientTest, HeldAnswersWaitForTheirReleaseOrForTheirClientToGo)
{
    struct Release {
        ~Release() { HttpClient::HoldAnswers(false); }
    } release;
    server.Route("/ok", LoopbackRoute().Body("fine"));
    auto seen = [this](size_t count) {
        for (int i = 0; i < 2000 && server.Requests().size() < count; ++i)
            std::this_thread::sleep_for(1ms);
    };

    HttpClient::HoldAnswers(true);
    std::promise<HttpResponse> held;
    client.Send(Request(server.Url("/ok")), [&held](HttpResponse response) { held.set_value(response); });
    seen(1);
    auto answer = held.get_future();
    EXPECT_EQ(answer.wait_for(200ms), std::future_status::timeout) << "answered, but held";
    EXPECT_EQ(HttpClient::InFlight(), 1u);
    HttpClient::HoldAnswers(false);
    EXPECT_EQ(answer.get().body, "fine");

    HttpClient::HoldAnswers(true);
    std::promise<HttpResponse> orphan;
    {
        HttpClient shortLived(TestSettings());
        shortLived.Send(Request(server.Url("/ok")), [&orphan](HttpResponse response) { orphan.set_value(response); });
        seen(2);
    }
    EXPECT_EQ(orphan.get_future().wait_for(0s), std::future_status::ready) << "a client going away hands it on";
}

// Adds a folder of its own to each test, so files from one download cannot be mistaken for
// another's.
class HttpClientFileTest : public HttpClientTest {
protected:
    base::TemporaryFolder folder;
};

TEST_F(HttpClientFileTest, StreamsTheWholeBodyToAFile)
{
    // Three MiB plus 17 bytes is no multiple of a round buffer size, so a last piece left
    // unwritten would show.
    const std::string body = PatternBody(3 * 1024 * 1024 + 17);
    server.Route("/big", LoopbackRoute().Body(body, "application/octet-stream"));
    HttpRequest request = Request(server.Url("/big"));
    request.bodyFile = (folder.Path() / "big.bin").string();

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::None) << response.errorMessage;
    // With a file as target, the body goes there and the string in the response stays empty.
    EXPECT_EQ(response.body, "");
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(ReadFile(folder.Path() / "big.bin") == body);
}

TEST_F(HttpClientFileTest, EmptyBodyStillCreatesTheFile)
{
    server.Route("/empty", LoopbackRoute());
    HttpRequest request = Request(server.Url("/empty"));
    request.bodyFile = (folder.Path() / "empty.bin").string();

    EXPECT_EQ(Send(std::move(request)).error, TransportError::None);
    // No data ever arrives here, so creating the file cannot be left to the first piece of the
    // body.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "empty.bin"));
}

TEST_F(HttpClientFileTest, FailedTransferLeavesNoFile)
{
    server.Route("/stall", LoopbackRoute().Body(PatternBody(64 * 1024)).StallAfter(16 * 1024));
    HttpRequest request = Request(server.Url("/stall"));
    request.bodyFile = (folder.Path() / "partial.bin").string();
    request.inactivityTimeout = 300ms;

    EXPECT_EQ(Send(std::move(request)).error, TransportError::Inactivity);
    // 16 KiB came in before the stall; whatever was written of it must be removed when the
    // transfer fails.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "partial.bin"));
}

TEST_F(HttpClientFileTest, UnwritablePathIsAWriteFailure)
{
    server.Route("/data", LoopbackRoute().Body("payload"));
    HttpRequest request = Request(server.Url("/data"));
    // The parent folder does not exist, and the client is not expected to create it.
    request.bodyFile = (folder.Path() / "missing-folder" / "data.bin").string();

    const HttpResponse response = Send(std::move(request));

    EXPECT_EQ(response.error, TransportError::WriteFailed);
    // The server did answer, so the status is kept and the error alone tells of the failed write.
    EXPECT_EQ(response.status, 200);
}

// Stands apart from the other fixture because each case needs a server with its own certificate.
class HttpClientTlsTest : public testing::Test {
protected:
    // The certificates are made once for the whole suite and shared by its tests.
    static void SetUpTestSuite()
    {
        folder = new base::TemporaryFolder();
        certificates = new support::TestCertificates(folder->Path());
    }
    static void TearDownTestSuite()
    {
        // The certificates were created in the folder, so they go first and the folder after them.
        delete certificates;
        delete folder;
    }

    static inline base::TemporaryFolder* folder = nullptr;
    static inline support::TestCertificates* certificates = nullptr;
};

TEST_F(HttpClientTlsTest, OnlyACertificateChainedToATrustedAuthorityForTheHostIsAccepted)
{
    struct Case {
        const char* name;
        // A reference, so the certificate set must outlive the table; it does, as it lasts for the
        // whole suite.
        const support::CertificateFiles& serverCertificate;
        bool trustTestAuthority;
        TransportError expected;
    };
    // The first two rows use the same server certificate and differ only in trust. The last two do
    // trust the test authority, so their failures come from the missing chain and from the host
    // name.
    const Case cases[] = {
        { "signed by the trusted test authority", certificates->Server(), true, TransportError::None },
        { "signed by an authority the system does not know", certificates->Server(), false,
            TransportError::TlsFailure },
        { "self-signed", certificates->SelfSigned(), true, TransportError::TlsFailure },
        { "issued for another host", certificates->WrongHost(), true, TransportError::TlsFailure },
    };
    for (const Case& c : cases) {
        LoopbackServer server(c.serverCertificate);
        server.Route("/secure", LoopbackRoute().Body("secret"));
        HttpClientSettings settings = TestSettings();
        settings.workerCount = 1;
        // Without this file the client falls back on its default trust, which does not include the
        // test authority.
        if (c.trustTestAuthority) settings.caFile = certificates->CaFile();
        HttpClient client(settings);

        const HttpResponse response = Await(client.Send(Request(server.Url("/secure"))));

        EXPECT_EQ(response.error, c.expected) << c.name << ": " << response.errorMessage;
        // After a failed handshake nothing of the body may reach the caller.
        EXPECT_EQ(response.body, c.expected == TransportError::None ? "secret" : "") << c.name;
    }
}

TEST_F(HttpClientTlsTest, AnUnreadableAuthorityFileFailsEveryHttpsRequestAndSaysWhich)
{
    LoopbackServer server(certificates->Server());
    server.Route("/secure", LoopbackRoute().Body("secret"));
    HttpClientSettings settings = TestSettings();
    settings.caFile = (folder->Path() / "missing.pem").string();
    HttpClient client(settings);

    const HttpResponse response = Await(client.Send(Request(server.Url("/secure"))));

    EXPECT_EQ(response.error, TransportError::TlsFailure);
    EXPECT_THAT(response.errorMessage, testing::HasSubstr("missing.pem"));
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
