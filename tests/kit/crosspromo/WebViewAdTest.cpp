/*
 * Exercises the ads shown by Java web views, in both directions. C++ calls are recorded by the
 * fakes, and events are sent back from a separate thread under the ad's identifier, which the
 * unit's controller uses to find the ad. The units differ in what an event does: fullscreen ads
 * leave their controller when hidden, while a banner stays until Java reports it unloaded. An
 * event whose ad or controller is gone is logged and otherwise ignored.
 */
#include "CrossPromoFixture.h"

#include "kit/crosspromo/ads/Banner.h"
#include "kit/crosspromo/ads/BannerController.h"
#include "kit/crosspromo/ads/Interstitial.h"
#include "kit/crosspromo/ads/InterstitialController.h"
#include "kit/crosspromo/ads/Rewarded.h"
#include "kit/crosspromo/ads/RewardedController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

namespace crosspromo_test {
namespace {

using namespace Tavelund::CrossPromo;

const std::string Video = "https://cdn.example/v.mp4";
const std::string Page = "https://cdn.example/page.html";

// Counts the events of one ad. The counters are atomic because handlers can run on the thread that
// stands for Java. The handlers keep a pointer to this object, so it must outlive the last event
// the ad raises.
struct Counts {
    std::atomic<int> shown { 0 }, hidden { 0 }, failed { 0 };

    void Watch(IAd& ad)
    {
        ad.Shown() += base::Delegate<void()>::From([this] { ++shown; });
        ad.Hidden() += base::Delegate<void()>::From([this] { ++hidden; });
        ad.ShowFailed() += base::Delegate<void()>::From([this] { ++failed; });
    }
};

// Every unit with one ready promotion whose files are on the device; the Java side answers
// nothing by itself, tests send its events.
class WebViewAdTest : public CrossPromoFixture {
protected:
    void SetUp() override
    {
        CrossPromoFixture::SetUp();
        Start();
        // With an empty answer a show produces no event of its own, so the counts in the tests
        // come only from what they send.
        for (const auto& fake : { webViews.banner, webViews.interstitial, webViews.rewarded })
            fake->SetShowAnswer({});
        for (AdUnit unit : { AdUnit::Banner, AdUnit::Interstitial, AdUnit::Rewarded })
            Deliver(unit, { Entry("app", Video, Page) });
        // The three units name the same two files, so finishing each download once makes all of
        // them ready.
        downloads.Succeed(Video);
        downloads.Succeed(Page);
    }

    // Sends an event as the Java side does, from a thread of its own.
    static void SendFromJava(
        android::FakeWebViewAd& fake, const std::string& adId, const std::string& eventId, const std::string& data)
    {
        // The thread is joined before returning, so Send has finished by the time the caller
        // checks its results.
        std::thread java([&] { EXPECT_TRUE(fake.Send(adId, eventId, data)); });
        java.join();
    }
};

TEST_F(WebViewAdTest, ABannerShowsThroughTheJavaClassAndReportsItsImpressionOnce)
{
    auto banner = service->GetAd<Banner>();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(std::regex_match(
        banner->Identifier(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    Counts counts;
    counts.Watch(*banner);
    banner->Show();
    // A banner registers its listener before the show; an interstitial does it the other way
    // round.
    auto calls = webViews.banner->calls.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "SetAdEventListener");
    EXPECT_EQ(calls[1].method, "ShowBanner");
    EXPECT_EQ(calls[1].args[0].As<std::string>(), banner->Identifier());
    EXPECT_EQ(calls[1].args[1].As<std::string>(), "/cache/page.html");
    // The third argument maps the placeholder in the page to the stored video, so the page can
    // load it from the device.
    EXPECT_EQ(calls[1].args[2].As<std::string>(), R"({"$asset_path_0$":"/cache/v.mp4"})");

    SendFromJava(*webViews.banner, banner->Identifier(), "shown", "true");
    // The repeated event raises Shown again, giving 2, but the impression is reported once and the
    // queue moves once, from 0 to 1.
    SendFromJava(*webViews.banner, banner->Identifier(), "shown", "true");
    EXPECT_EQ(counts.shown, 2);
    EXPECT_EQ(Impressions(), 1u);
    EXPECT_EQ(Queue(AdUnit::Banner)->CurrentAdIndex(), 1);

    // For a banner, Java's hidden event is not taken as the end of the display, unlike for the
    // fullscreen units.
    SendFromJava(*webViews.banner, banner->Identifier(), "hidden", "");
    EXPECT_EQ(counts.hidden, 0) << "only Hide raises Hidden";
    banner->Hide();
    EXPECT_EQ(counts.hidden, 1);
    EXPECT_EQ(webViews.banner->calls.Count("HideBanner"), 1u);

    banner->Destroy();
    EXPECT_EQ(webViews.banner->calls.Count("UnloadBanner"), 1u);
    EXPECT_THROW(banner->Show(), std::logic_error) << "a destroyed ad refuses to show";
    EXPECT_EQ(webViews.banner->calls.Count("ShowBanner"), 1u);
}

TEST_F(WebViewAdTest, ShownDataIsABooleanTextAndAnythingElseIsAFailedShow)
{
    // Case and surrounding whitespace are ignored, so " TRUE \n" counts as true. Text that is no
    // boolean, such as "yes" or nothing at all, is treated like "false".
    const std::vector<std::pair<std::string, bool>> cases { { "true", true }, { "True", true }, { " TRUE \n", true },
        { "false", false }, { "yes", false }, { "", false } };
    for (const auto& [data, shows] : cases) {
        // A new ad in each round keeps the result of one case from affecting the next.
        auto ad = service->GetAd<Interstitial>();
        ASSERT_TRUE(ad);
        Counts counts;
        counts.Watch(*ad);
        ad->Show();
        SendFromJava(*webViews.interstitial, ad->Identifier(), "shown", data);
        EXPECT_EQ(counts.shown, shows ? 1 : 0) << '"' << data << '"';
        EXPECT_EQ(counts.failed, shows ? 0 : 1) << '"' << data << '"';
    }
}

TEST_F(WebViewAdTest, AnInterstitialClosedByJavaLeavesItsControllerAndLaterEventsOnlyWarn)
{
    auto controller = std::static_pointer_cast<WebViewAdController>(Controller(AdUnit::Interstitial));
    auto ad = service->GetAd<Interstitial>();
    ad->Show();
    auto calls = webViews.interstitial->calls.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "ShowInterstitial") << "the listener is set after the show";
    Counts counts;
    counts.Watch(*ad);
    EXPECT_EQ(controller->LiveAdCount(), 1u);
    SendFromJava(*webViews.interstitial, ad->Identifier(), "hidden", "");
    EXPECT_EQ(counts.hidden, 1);
    EXPECT_TRUE(ad->IsDestroyed());
    EXPECT_EQ(controller->LiveAdCount(), 0u);
    // The first event removed the ad from the controller, so the same identifier now finds nothing
    // and the second event ends in a warning.
    SendFromJava(*webViews.interstitial, ad->Identifier(), "hidden", "");
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "Received a 'hidden' event for interstitial which is no longer available."));
    // Banners accept "override", but for an interstitial it is an unknown event and is logged as
    // an error.
    SendFromJava(*webViews.interstitial, ad->Identifier(), "override", "x");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[CP] Unrecognized ad event override for interstitial with id "));
}

TEST_F(WebViewAdTest, DestroyedAndHiddenFullscreenAdsLeaveTheirControllers)
{
    for (AdUnit unit : { AdUnit::Interstitial, AdUnit::Rewarded }) {
        auto controller = std::static_pointer_cast<WebViewAdController>(Controller(unit));
        auto destroyed = service->GetAd(unit);
        auto hidden = service->GetAd(unit);
        // Ads count as live from GetAd on, before any show, so the two unshown ads already make 2.
        // Destroy and Hide then remove one each.
        EXPECT_EQ(controller->LiveAdCount(), 2u);
        destroyed->Destroy();
        Counts counts;
        counts.Watch(*hidden);
        hidden->Hide();
        EXPECT_EQ(counts.hidden, 1);
        EXPECT_EQ(controller->LiveAdCount(), 0u) << ToString(unit);
    }
    EXPECT_TRUE(webViews.interstitial->calls.Calls().empty()) << "Hide makes no Java call";
}

TEST_F(WebViewAdTest, ARewardedAdGrantsItsRewardBeforeReportingItsHiding)
{
    // Both event names must lead to the same result.
    for (const std::string eventId : { "hidden", "OnAdHidden" }) {
        auto ad = service->GetAd<Rewarded>();
        ad->Show();
        std::vector<std::string> seen;
        std::mutex mutex;
        // The ad is captured as a raw pointer, since a shared one stored in the ad's own event
        // would keep the ad alive for good.
        ad->HiddenWithResult() += base::Delegate<void(bool)>::From([&, raw = ad.get()](bool granted) {
            std::lock_guard lock(mutex);
            seen.push_back(std::string("result ") + (granted ? "true" : "false") + " grant " +
                (raw->GrantReward() ? "true" : "false"));
        });
        ad->Hidden() += base::Delegate<void()>::From([&] {
            std::lock_guard lock(mutex);
            seen.push_back("hidden");
        });
        SendFromJava(*webViews.rewarded, ad->Identifier(), eventId, "true");
        // The order is the point here: the reward is already granted when HiddenWithResult runs,
        // and Hidden follows it.
        EXPECT_EQ(seen, (std::vector<std::string> { "result true grant true", "hidden" })) << eventId;
        EXPECT_TRUE(ad->GrantReward());
    }
    // Hiding from C++ grants no reward and takes the ad out of its controller, so Java's later
    // "true" finds no ad to reward.
    auto declined = service->GetAd<Rewarded>();
    declined->Hide();
    EXPECT_FALSE(declined->GrantReward());
    SendFromJava(*webViews.rewarded, declined->Identifier(), "hidden", "true");
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "Received a 'hidden' event for rewarded which is no longer available."));
}

TEST_F(WebViewAdTest, EventsWithoutAControllerAreLoggedAndChangeNothing)
{
    auto ad = service->GetAd<Interstitial>();
    // The ad is still held by the test, but deinitializing leaves the static event handler without
    // a controller to look it up in.
    Controller(AdUnit::Interstitial)->Deinitialize();
    InterstitialController::HandleAdEvent(ad->Identifier(), "hidden", "");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[CP] Interstitial event received, but the controller is not set!"));
    EXPECT_FALSE(ad->IsDestroyed());
}

TEST_F(WebViewAdTest, BannersGetNewIdentifiersUntilJavaUnloadsThem)
{
    auto controller = std::static_pointer_cast<WebViewAdController>(Controller(AdUnit::Banner));
    auto first = service->GetAd<Banner>();
    auto second = service->GetAd<Banner>();
    EXPECT_NE(first->Identifier(), second->Identifier());
    EXPECT_EQ(first->CurrentlyDisplayedAdInfo(), second->CurrentlyDisplayedAdInfo()) << "the same promotion";
    first->Show();
    // An override destroys the banner at once, yet the controller still counts 2 ads. Its entry
    // goes with "unloaded", which brings the count to 1.
    SendFromJava(*webViews.banner, first->Identifier(), "override", "");
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(controller->LiveAdCount(), 2u);
    SendFromJava(*webViews.banner, first->Identifier(), "unloaded", "");
    EXPECT_EQ(controller->LiveAdCount(), 1u);
}

} // namespace
} // namespace crosspromo_test
