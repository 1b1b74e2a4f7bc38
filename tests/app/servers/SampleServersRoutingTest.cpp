/*
 * Sends tables of requests to the two sample servers and checks, after each one, both the status
 * and whether the request was recorded. AskInTurn does this for either server; the caller passes a
 * function that counts what its server has recorded so far. The order of a table matters, as the
 * count is a running total and the final checks look at the last record.
 */
#include "app/servers/SampleAdServer.h"
#include "app/servers/SampleImpressionCollector.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

namespace {

struct Route {
    std::string method;
    std::string path;
    int status;
    bool recorded;
};

// Any method not named here is sent as OPTIONS, so a new method in a table needs its own branch.
httplib::Result Ask(httplib::Client& client, const Route& route)
{
    if (route.method == "GET") return client.Get(route.path);
    if (route.method == "HEAD") return client.Head(route.path);
    // Every POST has the same body, which the count of distinct records at the end relies on.
    if (route.method == "POST")
        return client.Post(route.path, R"({"auctionId":"a","event_timestamp":"1"})", "application/json");
    if (route.method == "PUT") return client.Put(route.path, "{}", "application/json");
    return client.Options(route.path);
}

// Asks each route in turn: its status, and whether the server recorded it, by `recordedSoFar`.
template<class Count> void AskInTurn(httplib::Client& client, const std::vector<Route>& routes, Count recordedSoFar)
{
    size_t recorded = 0;
    for (const auto& route : routes) {
        SCOPED_TRACE(route.method + " " + route.path);
        auto answer = Ask(client, route);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, route.status);
        // The bool adds 1 or 0. Comparing after every request ties a wrong count to its route.
        recorded += route.recorded;
        EXPECT_EQ(recordedSoFar(), recorded);
    }
}

TEST(SampleServersRoutingTest, TheAdServerRecordsGetHeadAndPostOnAnyPathAndNoOtherMethod)
{
    const std::vector<Route> routes = {
        { "GET", "/creatives/a.png", 200, true },
        { "HEAD", "/creatives/a.png", 200, true },
        { "POST", "/api/event", 200, true },
        { "GET", "/api/event", 404, true },
        { "PUT", "/api/event", 404, false },
        { "OPTIONS", "/api/event", 404, false },
    };
    app::SampleAdServer server;
    httplib::Client client("127.0.0.1", server.Port());
    // Requests are counted per path, so the two paths used in the table are added up; a route with
    // a third path would need its own term.
    AskInTurn(client, routes,
        [&server] { return server.Requests("/creatives/a.png").size() + server.Requests("/api/event").size(); });
    // The last request kept for this path is the GET, since the PUT and OPTIONS after it were not
    // recorded.
    EXPECT_EQ(server.Requests("/api/event").back().status, 404);
}

TEST(SampleServersRoutingTest, TheCollectorTakesPostsOnItsTwoPathsAndAnswersTheProbe)
{
    const std::vector<Route> routes = {
        { "POST", "/send-data/ironsource/v1", 200, true },
        { "POST", "/send-data/v1", 200, true },
        { "GET", "/send-data/v1", 404, false },
        { "POST", "/send-data/v2", 404, false },
        { "GET", "/generate_204", 204, false },
        { "HEAD", "/generate_204", 204, false },
        { "POST", "/generate_204", 404, false },
        { "OPTIONS", "/send-data/v1", 404, false },
    };
    app::SampleImpressionCollector collector;
    httplib::Client client(collector.BaseAddress());
    AskInTurn(client, routes, [&collector] { return collector.Deliveries().size(); });
    EXPECT_EQ(collector.Deliveries().back().contentType, "application/json");
    // Two deliveries with equal bodies were accepted, on two different paths, yet they make one
    // distinct record.
    EXPECT_EQ(collector.DistinctCount(), 1u) << "the same record twice counts once";
}

} // namespace
