#include "CrossPromoFixture.h"

#include "app/servers/SampleAdServer.h"
#include "kit/core/consent/IConsentService.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/crosspromo/ads/Interstitial.h"
#include "kit/crosspromo/square/EmbeddedSquare.h"
#include "kit/crosspromo/vexo/VexoConfigNode.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace crosspromo_test {
namespace {

using namespace Tavelund;
using namespace Tavelund::CrossPromo;
using Privacy::ConsentStatus;
using Privacy::ConsentType;

const std::string DeviceIdfa = "38400000-8cf0-11bd-b23e-10b96e40000d";
const std::string ZeroIdfa = "00000000-0000-0000-0000-000000000000";

// The kit with the consent service, the advertising identifier, the connector and the sample
// ad server on loopback.
class VexoTest : public CrossPromoFixture {
protected:
    void SetUp() override
    {
        CrossPromoFixture::SetUp();
        Metadata::SystemLocaleProvider::Initialize();
    }

    // Starts the kit with the connector as waterfall source. Extra flags go inside the
    // "CrossPromo.Vexo" object, after the banner container's closing quote, so they must begin
    // with a comma, as in `,"queryForEmbeddedSquare":false`. The last argument selects the kit's
    // own downloads, because the creatives come from the sample server.
    void StartVexo(const std::string& vexoFlags = "")
    {
        const std::string extra = R"(,"CrossPromo.Vexo":{"serviceUrl":")" + server.Url("/v2/promo") +
            R"(","bannerHtmlContainer":")" + server.Url(app::SampleAdServer::BannerPagePath) + "\"" + vexoFlags + R"(},
            "CoreAssets":{"timeout":2000},
            "consent":{"consentTypeViewConfigurations":[],"consentStatusDataTypeName":"Tavelund.Privacy.Data.PrefsConsentStatusData"})";
        Start(R"({"waterfallsSource":"Tavelund.CrossPromo.Vexo.VexoWaterfallSource"})", extra,
            { "Tavelund.Core", "Tavelund.Metadata", "Tavelund.AdvertisingId", "Tavelund.Privacy", "Tavelund.Assets",
                "Tavelund.CrossPromo" },
            true);
    }

    // The identifier's consent follows the device's ad-tracking answer, held back until
    // DecideIdentifier.
    void StartUndecided(const std::string& vexoFlags = "")
    {
        // The mode has to change before the kit starts; otherwise the device would answer during
        // the start and the consent would already be decided.
        fakes.advertisingId->responder.SetMode(android::AnswerMode::Later);
        StartVexo(vexoFlags);
    }

    void DecideIdentifier()
    {
        // The mode is switched first, so that a question asked while the held answers are
        // delivered is answered at once and not held back again.
        fakes.advertisingId->responder.SetMode(android::AnswerMode::Now);
        fakes.advertisingId->responder.DeliverPending();
    }

    // Starts with `serviceUrl` as the service's address and waits for the refusal that names
    // `refused`; nothing may have been asked.
    void ExpectRefused(const std::string& serviceUrl, const std::string& refused)
    {
        StartUndecided();
        auto node = Core::Config()->GetDeserializedPropertyTree<CrossPromo::Vexo::VexoConfigNode>(
            CrossPromo::Vexo::VexoConfigNode::ConfigKey);
        node->serviceUrl = serviceUrl;
        DecideIdentifier();
        EXPECT_TRUE(
            Drive([&] { return Logged(engine::LogLevel::Error, "[vexo] Refusing to send requests to " + refused); }));
        EXPECT_EQ(QueueRequests(), 0u);
    }

    size_t QueueRequests() const { return server.Requests("/api/queue").size(); }
    nlohmann::json QueueBody(size_t index = 0) const
    {
        // The index follows the order in which requests arrived. An index past the last request
        // throws and fails the test.
        return nlohmann::json::parse(server.Requests("/api/queue").at(index).body);
    }

    // Starts undecided, checks that nothing is asked, then decides and returns the request body.
    nlohmann::json QueryAfter(ConsentStatus decision)
    {
        // The device's answer decides the identifier's consent; it is held back at first.
        fakes.advertisingId->SetAnswer(decision == ConsentStatus::Denied, DeviceIdfa);
        StartUndecided();
        // The condition never holds, so all 30 frames run and give a premature request time to
        // show up.
        Drive([] { return false; }, 30);
        EXPECT_EQ(QueueRequests(), 0u) << "consent undecided";
        DecideIdentifier();
        // Pending answers are delivered in each frame too, in case the identifier is asked for
        // again after the decision.
        EXPECT_TRUE(Drive([&] {
            fakes.advertisingId->responder.DeliverPending();
            return QueueRequests() == 1;
        }));
        // Availability takes longer than the request: the answer must be read and the
        // interstitial's files downloaded first.
        EXPECT_TRUE(Drive([&] { return service->IsAdAvailable(AdUnit::Interstitial); }));
        // After a failed wait there may be no request to read, so an empty value is returned and
        // the expectations above report the failure.
        return QueueRequests() ? QueueBody() : nlohmann::json();
    }

    app::SampleAdServer server;
};

TEST_F(VexoTest, AGrantedIdentifierIsSentOnceTheConsentIsDecided)
{
    const auto body = QueryAfter(ConsentStatus::Granted);
    EXPECT_EQ(body["idfa"], DeviceIdfa);
    EXPECT_TRUE(body["idfv"].is_null());
    EXPECT_EQ(body["app_id"], "com.tavelund.larkhaven");
    // The embedded square is called "video" in the protocol; the other units keep their names.
    EXPECT_EQ(body["ad_units"], nlohmann::json({ "banner", "video", "interstitial", "rewarded" }));
    EXPECT_EQ(body["device_language"], "en");
}

TEST_F(VexoTest, ADeniedIdentifierIsSentAsZeros)
{
    EXPECT_EQ(QueryAfter(ConsentStatus::Denied)["idfa"], ZeroIdfa);
}

TEST_F(VexoTest, AServerErrorIsRetriedTwiceThreeSecondsApartAndThenGivenUp)
{
    server.Script("/api/queue", { { 500, "busy" }, { 500, "busy" }, { 500, "busy" } });
    StartVexo();
    ASSERT_TRUE(Drive(
        [&] { return Logged(engine::LogLevel::Error, "[vexo] Could not fetch queue data after 3 failed attempts."); }));
    EXPECT_EQ(QueueRequests(), 3u);
    // This counts all warnings in the log, so an unrelated warning anywhere in the start would
    // fail it as well.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
        "[vexo] Could not fetch data from server on attempt 2 of 3. Http return code: 500. Waiting 3 seconds to "
        "retry."));
    // Three attempts have two waits between them, so at least 2 × 3 = 6 seconds must have passed
    // on the engine's clock.
    EXPECT_GE(Engine().GetClock().RealTime(), 6.0);
    Drive([] { return false; }, 400);
    EXPECT_EQ(QueueRequests(), 3u) << "no fourth attempt";
}

TEST_F(VexoTest, ABadRequestIsNotRetriedAndItsLogMasksTheIdentifier)
{
    server.Script("/api/queue", { { 400, R"({"error":"bad"})" } });
    StartVexo();
    ASSERT_TRUE(
        Drive([&] { return Logged(engine::LogLevel::Error, "[vexo] Bad Request. No retry attempts will be made."); }));
    Drive([] { return false; }, 400);
    // One request after 400 further frames shows that a 400 answer ends the query, unlike the 500
    // answers, which are retried.
    EXPECT_EQ(QueueRequests(), 1u);
    EXPECT_EQ(QueueBody()["idfa"], DeviceIdfa) << "the server gets the identifier";
    EXPECT_TRUE(Logged(engine::LogLevel::Error, R"(Response received:{"error":"bad"})"));
    // Each entry is searched, whatever its level, since the request or its failure could be logged
    // in more than one place.
    for (const auto& entry : Log().Entries())
        EXPECT_EQ(entry.message.find(DeviceIdfa), std::string::npos) << entry.message;
}

TEST_F(VexoTest, NoContentLeavesEveryUnitWithoutWaterfalls)
{
    server.Script("/api/queue", { { 204, "" } });
    StartVexo();
    ASSERT_TRUE(Drive([&] { return !TraceLines("vexo.answer").empty(); }));
    Drive([] { return false; }, 30);
    // The trace line proves that the answer was handled. Without it, the unavailable units below
    // could simply mean that nothing had arrived yet.
    EXPECT_EQ(TraceLines("vexo.answer")[0]["status"], 204);
    for (AdUnit unit : { AdUnit::EmbeddedSquare, AdUnit::Banner, AdUnit::Interstitial, AdUnit::Rewarded })
        EXPECT_FALSE(service->GetAdUnitController(unit)->IsAvailable()) << ToString(unit);
}

TEST_F(VexoTest, AUnitNotAskedForIsLeftOutAndIgnoredInTheAnswer)
{
    // The answer is built for all four units, so it still carries "video", which the request
    // leaves out. The rewarded list is then emptied to cover a unit that was asked for but got
    // nothing.
    nlohmann::json everything = server.Queue(
        { { "app_id", "com.tavelund.larkhaven" }, { "ad_units", { "banner", "video", "interstitial", "rewarded" } } });
    everything["ad_units"]["rewarded"] = nlohmann::json::array();
    server.Script("/api/queue", { { 200, everything.dump() } });
    StartVexo(R"(,"queryForEmbeddedSquare":false)");
    ASSERT_TRUE(Drive([&] { return service->GetAdUnitController(AdUnit::Banner)->IsAvailable(); }));
    EXPECT_EQ(QueueBody()["ad_units"], nlohmann::json({ "banner", "interstitial", "rewarded" }));
    // The answer did contain entries for the square, so this shows they were dropped because the
    // unit was not asked for.
    EXPECT_FALSE(service->GetAdUnitController(AdUnit::EmbeddedSquare)->IsAvailable());
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "[vexo] Response for rewarded was successful, but the queue is empty!"));
    EXPECT_TRUE(service->GetAdUnitController(AdUnit::Interstitial)->IsAvailable());
}

TEST_F(VexoTest, APlainHttpServerAwayFromLoopbackIsNeverSentTheIdentifier)
{
    ExpectRefused("http://ads.example.com/", "`http://ads.example.com`: Plain http is refused");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Use an https address."));
}

TEST_F(VexoTest, AnUnsupportedSchemeIsRefusedWithoutAdviceThatDoesNotApply)
{
    ExpectRefused("ftp://ads.example.com/", "`ftp://ads.example.com`: Unsupported URL scheme 'ftp'");
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "Use an https address."));
}

TEST_F(VexoTest, AQueryStillWaitingAtShutdownEndsWithTheKit)
{
    // The two rounds stop the kit at the two points where a query can be suspended: during the
    // request, and during the pause before the next attempt.
    for (bool awaitingAnswer : { true, false }) {
        SCOPED_TRACE(awaitingAnswer ? "waiting for the answer" : "waiting to retry");
        support::LoopbackServer silent;
        // The response stalls after it has begun, which keeps the request in flight until the kit
        // stops.
        silent.Route("/api/queue", support::LoopbackRoute().Body("{}", "application/json").StallAfter(1));
        server.Script("/api/queue", { { 500, "busy" } });
        StartUndecided();
        if (awaitingAnswer)
            Core::Config()
                ->GetDeserializedPropertyTree<CrossPromo::Vexo::VexoConfigNode>(
                    CrossPromo::Vexo::VexoConfigNode::ConfigKey)
                ->serviceUrl = silent.Url("/v2/promo");
        DecideIdentifier();
        ASSERT_TRUE(Drive([&] {
            return awaitingAnswer ? silent.Requests().size() == 1
                                  : Logged(engine::LogLevel::Warning, "Waiting 3 seconds to retry.");
        }));
        // During the retry pause the failed request has already ended, so nothing is in flight
        // although the query is still alive.
        EXPECT_EQ(net::HttpClient::InFlight(), awaitingAnswer ? 1 : 0);

        // A query left waiting would keep its frame and, through it, the source.
        std::weak_ptr<IWaterfallsSource> source = service->WaterfallsSource();
        // The test's own reference to the service would keep the source alive and make the check
        // on the weak pointer fail.
        service.reset();
        StopKit();
        EXPECT_TRUE(source.expired());
        // An interrupted query ends silently; a shutdown is not reported as a failed fetch.
        EXPECT_FALSE(Logged(engine::LogLevel::Error, "[vexo]"));
        EXPECT_EQ(net::HttpClient::InFlight(), 0);
        // The next round starts the kit again and needs a running application for it.
        RestartApplication();
    }
}

TEST_F(VexoTest, DisplaysReachTheServerNamedByTheirUnit)
{
    StartVexo();
    ASSERT_TRUE(Drive([&] {
        return service->IsAdAvailable(AdUnit::Banner) && service->IsAdAvailable(AdUnit::EmbeddedSquare) &&
            service->GetAd(AdUnit::Interstitial) != nullptr;
    }));
    for (AdUnit unit : { AdUnit::Banner, AdUnit::EmbeddedSquare, AdUnit::Interstitial }) {
        auto ad = service->GetAd(unit);
        ASSERT_TRUE(ad) << ToString(unit);
        DisplayedAdInfo info;
        // The square is not a web-view ad, so it has to be told apart before the unchecked cast in
        // the other branch.
        if (auto square = std::dynamic_pointer_cast<EmbeddedSquare>(ad))
            info = square->CurrentlyDisplayedAdInfo();
        else
            info = std::static_pointer_cast<WebViewAd>(ad)->CurrentlyDisplayedAdInfo();
        service->ExecuteImpression(unit, info);
    }
    ASSERT_TRUE(Drive([&] { return server.DisplayEvents().size() == 3; }));
    // Events are keyed by placement because the three impressions are sent without waiting for
    // each other, and their order of arrival is not fixed.
    std::map<std::string, nlohmann::json> byPlacement;
    for (const auto& event : server.DisplayEvents())
        byPlacement[event["placement_name"]] = event;
    // Two events with the same placement would overwrite each other, so three keys from three
    // events show that each unit kept its own.
    ASSERT_EQ(byPlacement.size(), 3u);
    EXPECT_TRUE(
        byPlacement.contains("banner") && byPlacement.contains("default") && byPlacement.contains("interstitial"));
    const auto& banner = byPlacement["banner"];
    EXPECT_EQ(banner["tracking_idfa"], DeviceIdfa);
    EXPECT_EQ(banner["event_type"], "display");
    EXPECT_EQ(banner["promoted_app_id"], "com.tavelund.harbourhop");
    EXPECT_EQ(banner["asset"], server.Url("/creatives/com.tavelund.harbourhop-banner-320x50.png"));
    EXPECT_EQ(byPlacement["interstitial"]["url"], server.Url("/click/com.tavelund.harbourhop"));
}

} // namespace
} // namespace crosspromo_test
