/*
 * Runs clicks and impressions through their chains of targets and checks where they end. Click
 * information is filled in by hand, so no waterfall is needed for it. The sample server scripts
 * the redirects and failures and records the requests, while the application records the links it
 * was asked to open. Comparing the two records tells a link that was requested from one that was
 * opened.
 */
#include "CrossPromoFixture.h"

#include "app/servers/SampleAdServer.h"
#include "kit/crosspromo/targets/LinkOpener.h"

#include <gtest/gtest.h>

namespace crosspromo_test {
namespace {

using namespace Tavelund::CrossPromo;
using Answer = app::SampleAdServer::Answer;

// The click and impression chains of a started service against the sample server.
class TargetsTest : public CrossPromoFixture {
protected:
    void SetUp() override
    {
        CrossPromoFixture::SetUp();
        Start();
    }

    // The list covers the whole test and is not emptied between clicks, so callers compare its
    // size or its last element.
    std::vector<std::string> Opened() { return Engine().GetApplication().OpenedUrls(); }

    // Runs one click to its end and returns the links opened so far. The chain needs the
    // main-thread queue, so it is pumped here until the task completes; blocking on the task would
    // keep that queue from running.
    std::vector<std::string> Click(const std::string& clickUrl, const std::string& alternative = {})
    {
        DisplayedAdInfo info;
        info.placementIdentifier = "default";
        info.clickTrackingUrl = clickUrl;
        info.alternativeClickUrl = alternative;
        auto chain = service->ExecuteClickAsync(AdUnit::Interstitial, info);
        EXPECT_TRUE(Pump([&] { return chain.IsCompleted(); }));
        return Opened();
    }

    app::SampleAdServer server;
};

TEST_F(TargetsTest, AClickFollowsOneRedirectAndOpensStorePagesInTheStoreApp)
{
    server.Script(
        "/elsewhere", { Answer(302, "", "text/plain", { { "Location", "https://example.org/landing?x=1" } }) });
    // The host begins with the store's name but ends in another domain, so a prefix check would
    // wrongly send it to the store app.
    server.Script("/lookalike",
        { Answer(302, "", "text/plain", { { "Location", "https://play.google.com.evil.example/d?id=1" } }) });
    server.Script("/plain", { Answer(200, "ok") });
    // The cases cover a store redirect, an ordinary redirect, a lookalike host, an answer without
    // a redirect and a server that refuses the connection. The last two open the click link
    // itself.
    const std::vector<std::pair<std::string, std::string>> cases {
        { server.Url("/click/com.tavelund.harbourhop"), "market://details?id=com.tavelund.harbourhop" },
        { server.Url("/elsewhere"), "https://example.org/landing?x=1" },
        { server.Url("/lookalike"), "https://play.google.com.evil.example/d?id=1" },
        { server.Url("/plain"), server.Url("/plain") },
        { noServer.Url("/down"), noServer.Url("/down") },
    };
    size_t opened = 0;
    for (const auto& [click, expected] : cases) {
        auto urls = Click(click);
        // The count grows by exactly one for each click, which rules out both a lost link and a
        // second target opening the same click.
        ASSERT_EQ(urls.size(), ++opened) << click;
        EXPECT_EQ(urls.back(), expected) << click;
    }
    // One request is enough, since the destination is read from the Location header and passed to
    // the application.
    EXPECT_EQ(server.Requests("/elsewhere").size(), 1u);
    EXPECT_TRUE(server.Requests("/landing").empty()) << "the Location is not requested";
}

TEST_F(TargetsTest, AnAlternativeLinkIsOpenedAndTheClickLinkOnlyPinged)
{
    EXPECT_EQ(Click(server.Url("/ping"), "https://example.org/alt"),
        (std::vector<std::string> { "https://example.org/alt" }));
    EXPECT_EQ(server.Requests("/ping").size(), 1u);
    EXPECT_EQ(Click("", "https://example.org/other").back(), "https://example.org/other")
        << "without a click link there is nothing to ping, and the link still opens";
}

TEST_F(TargetsTest, LinksWithOtherSchemesAreNeverOpened)
{
    server.Script(
        "/sneaky", { Answer(302, "", "text/plain", { { "Location", "intent://scan/#Intent;scheme=zxing;end" } }) });
    // The whole list is compared, so this also shows that the refused Location was not opened
    // first.
    EXPECT_EQ(Click(server.Url("/sneaky")), (std::vector<std::string> { server.Url("/sneaky") }))
        << "the redirect target refuses the Location and the default target opens the click link";
    // The size is still 1 from the previous click: the refused alternative adds nothing, and the
    // click link is not opened in its place.
    EXPECT_EQ(Click(server.Url("/p"), "file:///data/data/app/secret").size(), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "[cp] Refusing to open the link `file:///data/data/app/secret`"));
    EXPECT_TRUE(LinkOpener::IsStoreHost("play.google.com"));
    EXPECT_TRUE(LinkOpener::IsStoreHost("www.play.google.com"));
    EXPECT_FALSE(LinkOpener::IsStoreHost("notplay.google.com"));
}

TEST_F(TargetsTest, AnImpressionLinkFailingThreeTimesEndsWithoutATargetButTheQueueHasMoved)
{
    server.Script("/imp", { Answer(500), Answer(500), Answer(500) });
    Deliver(AdUnit::Banner, { Entry("a0", "https://cdn.example/v0.mp4") });
    DisplayedAdInfo info;
    info.placementIdentifier = "default";
    info.impressionTrackingUrl = server.Url("/imp");
    service->ExecuteImpression(AdUnit::Banner, info);
    // The index goes from 0 to 1 although the queue holds a single entry, so it is not wrapped to
    // the queue's length here. It is read before pumping, when no answer can have been handled
    // yet.
    EXPECT_EQ(Queue(AdUnit::Banner)->CurrentAdIndex(), 1) << "advanced before any target ran";
    ASSERT_TRUE(
        Pump([&] { return Logged(engine::LogLevel::Warning, "[cp] Could not find suitable target for impression!"); }));
    // The three scripted 500 answers use up the three attempts, each of which logs its own number.
    EXPECT_EQ(server.Requests("/imp").size(), 3u);
    for (int attempt = 1; attempt <= 3; ++attempt)
        EXPECT_TRUE(Logged(engine::LogLevel::Warning,
            "[cp] Can't execute impression request on attempt " + std::to_string(attempt) + " of 3."));
    EXPECT_TRUE(server.Requests("/api/event").empty()) << "the connector's target declines ads with a link";
}

} // namespace
} // namespace crosspromo_test
