/*
 * Sends real HTTP requests to a loopback server and checks both what the server received and what
 * the request object reports. SendAndWait attaches event handlers, sends, and pumps the
 * main-thread queue until the callback has run, so its result lists the events in the order they
 * arrived. Payloads decide the method: the URL-encoded one becomes a query on a GET, the JSON one
 * the body of a POST. One test without the fixture checks URL escaping under a Latin-1 locale.
 */
#include "WebTestSupport.h"

#include "base/TemporaryFolder.h"
#include "kit/core/json/JsonRequestPayload.h"
#include "kit/core/web/UrlEncodedPayload.h"
#include "kit/core/web/WebRequest.h"
#include "tests/support/LoopbackServer.h"

#include <clocale>
#include <cstdlib>

namespace kit_test {
namespace {

using namespace Tavelund::Web;
using support::LoopbackRoute;

class WebRequestTest : public WebFixture {
protected:
    // Sends with events on the main thread and waits for the callback.
    std::vector<std::string> SendAndWait(const std::shared_ptr<WebRequest>& request)
    {
        // Filled without a lock because the handlers run on this thread, inside PumpUntil. They
        // stay attached and refer to these locals, so a request may go through this helper only
        // once.
        std::vector<std::string> events;
        request->DispatchEventsInMainThread = true;
        request->Succeeded += base::Delegate<void()>::From([&] { events.push_back("Succeeded"); });
        request->Failed += base::Delegate<void()>::From([&] { events.push_back("Failed"); });
        request->Executed += base::Delegate<void()>::From([&] { events.push_back("Executed"); });
        bool called = false;
        request->Send([&](WebRequest&) {
            // Recorded in the same list as the events, which lets a test see that the callback
            // comes after Executed.
            events.push_back("callback");
            called = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return called; }));
        return events;
    }

    support::LoopbackServer server;
};

// A one-byte Latin-1 locale, in which the C library counts 0xE9 as a letter; made with the
// system's locale compiler when none is installed.
bool UseLatin1Locale(const std::filesystem::path& folder)
{
    // A null result means the locale is not installed and leaves the current one unchanged. On
    // success the whole process has switched, so the caller must put the old locale back.
    if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1")) return true;
    const std::string command =
        "localedef -i de_DE -f ISO-8859-1 '" + (folder / "de_DE.ISO-8859-1").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    // LOCPATH makes the C library look for locales in the folder just written. It is needed only
    // during the next call and removed afterwards, so later lookups use the system's folders
    // again.
    setenv("LOCPATH", folder.c_str(), 1);
    const bool set = std::setlocale(LC_ALL, "de_DE.ISO-8859-1") != nullptr;
    unsetenv("LOCPATH");
    return set;
}

TEST(UrlEscapeTest, EscapesByTheUnreservedSetWhateverTheLocale)
{
    base::TemporaryFolder folder;
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!UseLatin1Locale(folder.Path())) GTEST_SKIP() << "no Latin-1 locale can be made here";
    // Under this locale isalnum would accept E9 and let it through unescaped. The expected text
    // keeps a, Z, 9 and the marks - . _ ~, while E9, the space, the slash and FF become %E9, %20,
    // %2F and %FF. The old locale is back before the comparison.
    const std::string escaped = UrlEncodedPayload::EscapeDataString("a\xE9Z 9-._~/\xFF");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(escaped, "a%E9Z%209-._~%2F%FF");
}

TEST_F(WebRequestTest, AnEncodedQueryIsSentWithAGet)
{
    const auto payload =
        UrlEncodedPayload::CreateFromDictionary(UrlEncodedPayload::Dictionary { { "x", "a b" }, { "y", "1" } });
    // The payload brings its own question mark, so FullUrl can append it as it stands. No
    // dictionary gives an empty string, without a lone question mark.
    EXPECT_EQ(payload.Payload(), "?x=a%20b&y=1");
    EXPECT_EQ(UrlEncodedPayload::CreateFromDictionary(std::nullopt).Payload(), "");

    server.Route("/query", LoopbackRoute().Body("answer").Header("X-Reply", "yes"));
    auto request = WebRequest::Create(server.Url("/query"), std::make_shared<UrlEncodedPayload>(payload));
    EXPECT_EQ(request->FullUrl(), server.Url("/query") + "?x=a%20b&y=1");
    EXPECT_EQ(SendAndWait(request), (std::vector<std::string> { "Succeeded", "Executed", "callback" }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/query?x=a%20b&y=1");
    const auto response = request->Response();
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->success);
    EXPECT_EQ(response->code, 200);
    EXPECT_EQ(response->Text, "answer");
    // The server sent X-Reply; the lookup ignores case.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
}

TEST_F(WebRequestTest, AJsonPostCarriesItsBodyHeadersAndAuthorization)
{
    server.Route("/post", LoopbackRoute().Body("{}", "application/json"));
    auto request = WebRequest::Create(server.Url("/post"),
        std::make_shared<JsonRequestPayload>(Tavelund::Serialization::Json::JsonPayload(R"({"a":1})")));
    request->SetRequestHeader("X-Custom", "first");
    // Setting a header again replaces its value, so the server sees one X-Custom line and not two.
    request->SetRequestHeader("X-Custom", "second");
    request->SetRequestHeader("User-Agent", "lark");
    request->SetRequestHeader("If-Modified-Since", "not a date");
    request->Authorization = "Bearer token";
    SendAndWait(request);
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, R"({"a":1})");
    // The test never sets this header; it comes with the JSON payload.
    EXPECT_EQ(sent.headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.GetAll("X-Custom"), (std::vector<std::string> { "second" }));
    EXPECT_EQ(sent.headers.Get("User-Agent"), "lark");
    EXPECT_EQ(sent.headers.Get("Authorization"), "Bearer token");
    EXPECT_FALSE(sent.headers.Get("If-Modified-Since")) << "a value that is no date is not sent";
    // Names with a property of their own are found whatever their case; a custom header gives an
    // empty result.
    EXPECT_EQ(WebRequest::HeaderProperty("if-modified-since"), "IfModifiedSince");
    EXPECT_FALSE(WebRequest::HeaderProperty("X-Custom"));
}

TEST_F(WebRequestTest, AnErrorStatusFailsWithItsCodeAndBody)
{
    server.Route("/missing", LoopbackRoute().Status(404).Body("not here"));
    auto request = WebRequest::Create(server.Url("/missing"));
    // A 404 is a complete answer, so the request fails but still keeps the code and the body.
    EXPECT_EQ(SendAndWait(request), (std::vector<std::string> { "Failed", "Executed", "callback" }));
    const auto response = request->Response();
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->success);
    EXPECT_EQ(response->code, 404);
    EXPECT_EQ(response->Text, "not here");

    // Nothing answers on this port, so there is no body at all: Text stays unset, and the reason
    // is in message.
    support::RefusedPort refused;
    auto unreachable = WebRequest::Create(refused.Url("/x"));
    SendAndWait(unreachable);
    EXPECT_FALSE(unreachable->Response()->success);
    EXPECT_FALSE(unreachable->Response()->message.empty());
    EXPECT_FALSE(unreachable->Response()->Text);
}

} // namespace
} // namespace kit_test
