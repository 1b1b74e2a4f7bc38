/*
 * Runs LoopbackHttpServer on real sockets and checks what its handler receives, what goes back to
 * the client, which port it takes and how fast it stops. Most exchanges go through an httplib
 * client; the stopping test uses RawConnection instead, because it needs requests that are cut off
 * half-way. Handed records requests under a mutex, since the handler and the test's thread both
 * reach them. A server made with port 0 picks its own port, so tests ask Port() for it.
 */
#include "app/servers/LoopbackHttpServer.h"

#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using app::LoopbackHttpServer;
using Answer = LoopbackHttpServer::Answer;
using Request = LoopbackHttpServer::Request;

// What the handler was handed, read from the test's thread.
class Handed {
public:
    // The returned handler holds a pointer to this object, so the object must outlive the server
    // that uses it. The answer is copied into the handler and given to every request.
    LoopbackHttpServer::Handler Answering(Answer answer)
    {
        return [this, answer](const Request& request) {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            return answer;
        };
    }

    // Returns a copy, so the caller can read it without the lock while the handler may still be
    // adding requests.
    std::vector<Request> Requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

// A plain socket to the server, so that a test controls every byte the server reads.
class RawConnection {
public:
    // Connects at once, or throws. Copying is deleted below because the destructor closes the
    // socket, and two owners would close it twice.
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // A server that never closes fails the test instead of hanging it.
        timeval limit { 5, 0 };
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the test server");
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(const std::string& text)
    {
        // A fatal failure leaves only this function: the test is marked as failed, but its body
        // goes on after the call. An empty text sends nothing and passes with 0 == 0.
        ASSERT_EQ(::send(socket_, text.data(), text.size(), 0), ssize_t(text.size()));
    }

    // True when the server closed the connection, after whatever it sent before.
    bool ClosedByServer()
    {
        char buffer[4096];
        for (;;) {
            ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
            // 0 is an orderly close. ECONNRESET counts as closed too, as a server that closes with
            // unread bytes may reset the connection. Any other error, such as the five-second
            // limit running out, gives false.
            if (got <= 0) return got == 0 || errno == ECONNRESET;
        }
    }

private:
    int socket_;
};

TEST(LoopbackHttpServerTest, ARequestReachesTheHandlerWhole)
{
    struct Case {
        std::string method;
        std::string target;
        std::string body;
        std::string path;
    };
    const std::vector<Case> cases = {
        { "GET", "/caf%C3%A9/a%20b?x=1&y=2", "", "/café/a b" },
        // Larger than one read of the connection.
        { "POST", "/api/queue?from=test", std::string(200000, 'q') + "end", "/api/queue" },
        { "HEAD", "/probe", "", "/probe" },
    };
    // Declared before the server, so it is destroyed after it and the handler never outlives its
    // target.
    Handed handed;
    LoopbackHttpServer server("the test server", 0, handed.Answering({ 200, "answered", "text/plain" }));
    httplib::Client client("127.0.0.1", server.Port());
    // The targets are already escaped; the client must send them as written for the checks of path
    // and target to mean anything.
    client.set_url_encode(false);
    const httplib::Headers headers { { "X-Trace-Id", "7" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.target);
        auto answer = c.method == "GET" ? client.Get(c.target, headers)
            : c.method == "HEAD"        ? client.Head(c.target, headers)
                                        : client.Post(c.target, headers, c.body, "application/json");
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
        // An answer to HEAD carries no body, even though the handler gives the same answer to
        // every method.
        EXPECT_EQ(answer->body, c.method == "HEAD" ? "" : "answered");
    }
    const std::vector<Request> requests = handed.Requests();
    ASSERT_EQ(requests.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].target);
        EXPECT_EQ(requests[i].method, cases[i].method);
        // The path comes decoded and without its query, while the target stays as sent:
        // "/caf%C3%A9/a%20b?x=1&y=2" has the path "/café/a b".
        EXPECT_EQ(requests[i].path, cases[i].path);
        EXPECT_EQ(requests[i].target, cases[i].target);
        EXPECT_EQ(requests[i].body, cases[i].body);
        // Sent as "X-Trace-Id" and asked for in lower case: the lookup ignores case. In the next
        // line a header that was not sent reads as an empty string.
        EXPECT_EQ(requests[i].Header("x-trace-id"), "7");
        EXPECT_EQ(requests[i].Header("Content-Type"), cases[i].method == "POST" ? "application/json" : "");
    }
}

TEST(LoopbackHttpServerTest, TheAnswerGoesOutAsTheHandlerMadeIt)
{
    struct Case {
        std::string path;
        int status;
        std::string reason;
        std::string body;
        std::string contentType; // empty: none sent
        std::string location;
    };
    const std::vector<Case> cases = {
        { "/made", 201, "Created", "made", "text/plain", "" },
        { "/moved", 302, "Found", "", "text/plain", "https://example.org/there" },
        { "/empty", 204, "No Content", "", "", "" },
        { "/failing", 500, "Internal Server Error", "", "", "" },
    };
    LoopbackHttpServer server("the test server", 0, [](const Request& request) -> Answer {
        if (request.path == "/made") return { 201, "made", "text/plain" };
        if (request.path == "/moved") return { 302, "", "text/plain", { { "Location", "https://example.org/there" } } };
        if (request.path == "/empty") return { 204, "", "" };
        // Reached for "/failing". The exception must not bring the server down but go out as a 500
        // with neither body nor content type.
        throw std::runtime_error("no answer");
    });
    httplib::Client client("127.0.0.1", server.Port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The client does not follow redirects unless told to, so the 302 and its Location arrive
        // here as they are.
        auto answer = client.Get(c.path);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->reason, c.reason);
        EXPECT_EQ(answer->body, c.body);
        // The header depends on the type and not on the body: "/moved" has an empty body and still
        // sends "text/plain".
        EXPECT_EQ(answer->has_header("Content-Type"), !c.contentType.empty());
        EXPECT_EQ(answer->get_header_value("Content-Type"), c.contentType);
        EXPECT_EQ(answer->get_header_value("Location"), c.location);
    }
}

TEST(LoopbackHttpServerTest, ListensOnThePreferredPortWhenFreeElseOnAnother)
{
    auto named = [](std::string name) { return [name](const Request&) { return Answer(200, name, "text/plain"); }; };
    int free = 0;
    {
        // Takes a port only to learn its number. The inner block ends the probe, so the port is
        // free again for the first server.
        LoopbackHttpServer probe("the probe", 0, named("probe"));
        free = probe.Port();
    }
    LoopbackHttpServer first("the first server", free, named("first"));
    EXPECT_EQ(first.Port(), free);
    LoopbackHttpServer second("the second server", free, named("second"));
    // Has to stay alive until the third server is made, as it is what keeps the port taken.
    support::RefusedPort bound; // bound, not listening
    LoopbackHttpServer third("the third server", bound.Port(), named("third"));
    const std::map<std::string, int> ports { { "first", first.Port() }, { "second", second.Port() },
        { "third", third.Port() } };
    EXPECT_NE(second.Port(), free);
    EXPECT_NE(third.Port(), bound.Port());
    // Asking each server for its name proves that it really listens on the port it reports;
    // different numbers alone would not show that.
    for (const auto& [name, port] : ports) {
        SCOPED_TRACE(name);
        httplib::Client client("127.0.0.1", port);
        auto answer = client.Get("/");
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->body, name);
    }
}

TEST(LoopbackHttpServerTest, StopsAtOnceWhateverItsConnectionsAreDoing)
{
    // What a client has sent when the server stops.
    const std::vector<std::string> cases = {
        "", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n",
        "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\nhalf",
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", // answered, then idle and kept alive
    };
    // The cases stop the server while it waits for a first byte, for the end of the headers, for
    // the other 6 of 10 body bytes, and for a next request on a kept connection.
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent);
        auto server =
            std::make_unique<LoopbackHttpServer>("the test server", 0, [](const Request&) { return Answer(); });
        RawConnection connection(server->Port());
        connection.Send(sent);
        const auto start = std::chrono::steady_clock::now();
        // Destroying the server is the stop being timed. The one-second limit is well below the
        // five seconds that RawConnection waits, so the two cannot be confused.
        server.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // Reads past an answer sent before the stop, as in the last case, until the close itself
        // shows.
        EXPECT_TRUE(connection.ClosedByServer());
    }
    // A stop that comes before the loop ever ran is not lost.
    for (int run = 0; run < 50; ++run)
        LoopbackHttpServer("the test server", 0, [](const Request&) { return Answer(); });
}

} // namespace
