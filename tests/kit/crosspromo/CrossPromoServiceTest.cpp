/*
 * Drives the service through its public calls, from a failed start to a stop. Each test starts the
 * kit with its own configuration node. Ads become available once a waterfall has been delivered
 * through the scripted source and its files have been reported as downloaded. The source keeps its
 * state in statics, so what the service did to it can be read without holding the instance.
 */
#include "CrossPromoFixture.h"

#include "kit/crosspromo/ads/Banner.h"
#include "kit/crosspromo/ads/Interstitial.h"

#include <gtest/gtest.h>

namespace crosspromo_test {
namespace {

using namespace Tavelund;
using namespace Tavelund::CrossPromo;

class CrossPromoServiceTest : public CrossPromoFixture { };

TEST_F(CrossPromoServiceTest, AMissingOrWrongWaterfallSourceLeavesTheServiceWithoutAds)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { R"({"waterfallsSource":""})", "The waterfall source is not set!" },
        { R"({"waterfallsSource":"No.Such.Type"})",
            "The waterfall source instance type is not assignable to IWaterfallsSource!" },
        { R"({"waterfallsSource":"Tavelund.CrossPromo.CrossPromoConfigNode"})",
            "The waterfall source instance type is not assignable to IWaterfallsSource!" },
    };
    // Each round is a full start and stop of the kit, so a failed start must leave nothing that
    // blocks the next one.
    for (const auto& [node, error] : cases) {
        Start(node);
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Could not initialize Cross-Promotion service. " + error)) << node;
        EXPECT_FALSE(service->IsInitialized());
        EXPECT_FALSE(service->GetAd(AdUnit::Banner));
        EXPECT_FALSE(service->IsAdAvailable(AdUnit::Banner));
        // The source stores the lookup it is given on initialization, so an empty one shows that
        // the failed start handed out none.
        EXPECT_FALSE(ScriptedSource::lookup);
        service.reset();
        StopKit();
        // The last two cases expect the same message. Without clearing, the third round could pass
        // on the line logged by the second.
        Log().Clear();
    }
}

TEST_F(CrossPromoServiceTest, AdsAreAskedForByUnitOrClassAndEveryAnswerIsANewObject)
{
    // With "bottom" as the default placement, the calls below that name no placement look there.
    Start(R"({"bannerConfiguration":{"defaultPlacementIdentifier":"bottom"}})");
    EXPECT_FALSE(service->IsAdAvailable(AdUnit::Banner)) << "no waterfall yet";
    Deliver(AdUnit::Banner, { Entry("app", "https://cdn.example/v.mp4", "https://cdn.example/p.html", "bottom") });
    downloads.Succeed("https://cdn.example/v.mp4");
    downloads.Succeed("https://cdn.example/p.html");
    EXPECT_TRUE(service->IsAdAvailable<Banner>());
    // An empty placement does not fall back to the default one, although "bottom" has an ad ready.
    EXPECT_FALSE(service->IsAdAvailable(AdUnit::Banner, "")) << "an empty placement";
    EXPECT_FALSE(service->IsAdAvailable(AdUnit::Banner, "top"));
    auto first = service->GetAd<Banner>();
    auto second = service->GetAd(AdUnit::Banner, "bottom");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->CurrentlyDisplayedAdInfo().placementIdentifier, "bottom");
    EXPECT_EQ(first->CurrentlyDisplayedAdInfo().promotedAppName, "app name");
    EXPECT_FALSE(service->GetAd<Interstitial>());
    EXPECT_THROW(CrossPromoService::ConvertTypeToAdUnit(typeid(std::string)), std::invalid_argument);
    // A value outside the enumeration throws instead of yielding a null controller.
    EXPECT_THROW(service->GetAdUnitController(static_cast<AdUnit>(4)), std::out_of_range);
}

TEST_F(CrossPromoServiceTest, TheNodeSetsTheDownloadLimitAndStoppingStopsTheSource)
{
    Start(R"({"waterfallsSource":"CrossPromoTests.ScriptedSource","maximumConcurrentDownloads":7})");
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->DownloadManager().MaximumActiveDownloads(), 7);
    service->Deinitialize();
    EXPECT_EQ(ScriptedSource::deinitialized, 1);
    EXPECT_FALSE(service->IsInitialized());
}

} // namespace
} // namespace crosspromo_test
