/*
 * Checks how an ad queue picks its next element as files arrive, impressions are counted and
 * waterfalls are replaced. Deliver hands entries to the service, which builds one queue per
 * placement and requests files; the test then finishes downloads by address and asks the queue
 * what it would show. An element whose file is missing is passed over and remembered, and comes
 * first once it is ready.
 */
#include "CrossPromoFixture.h"

#include <gtest/gtest.h>

namespace crosspromo_test {
namespace {

using namespace Tavelund::CrossPromo;

const std::string V0 = "https://cdn.example/v0.mp4";
const std::string V1 = "https://cdn.example/v1.mp4";
const std::string V2 = "https://cdn.example/v2.mp4";

// Banner queues with all three files requested up front.
class AdQueueTest : public CrossPromoFixture {
protected:
    void SetUp() override
    {
        CrossPromoFixture::SetUp();
        // Three ads in advance make Deliver request all three videos. The limit of five leaves
        // room for the video and page that the interstitial test adds while these are still
        // running.
        Start(R"({"bannerConfiguration":{"adsDownloadedInAdvance":3},"maximumConcurrentDownloads":5})");
        Deliver(AdUnit::Banner, { Entry("a0", V0), Entry("a1", V1), Entry("a2", V2) });
        queue = Queue(AdUnit::Banner);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_TRUE(queue);
    }

    std::string Next() const
    {
        auto element = queue->GetNextReadyQueueElement(false, true);
        return element ? element->internalIdentifier : "none";
    }

    std::shared_ptr<AdQueue> queue;
};

TEST_F(AdQueueTest, RotationFollowsWhichFilesHaveArrived)
{
    ASSERT_EQ(downloads.Urls(), (std::vector<std::string> { V0, V1, V2 }));
    EXPECT_EQ(Next(), "none") << "nothing downloaded";
    EXPECT_EQ(queue->CurrentAdIndex(), 0);
    EXPECT_TRUE(queue->NotReadyElements().empty());

    // The middle file arrives first. The walk notes index 0 as not ready and stops at index 1,
    // where it stays until an impression is counted.
    downloads.Succeed(V1);
    EXPECT_EQ(Next(), "a1") << "element 0 is skipped while its file is missing";
    EXPECT_EQ(queue->NotReadyElements(), (std::vector<int> { 0 }));
    EXPECT_EQ(queue->CurrentAdIndex(), 1);
    EXPECT_EQ(Next(), "a1") << "no impression: the same element";

    // Element 0 is now served from the not-ready list, which empties it. The current index stays
    // at 1, so the rotation doesn't go back.
    downloads.Succeed(V0);
    EXPECT_EQ(Next(), "a0") << "a late-ready element comes first";
    EXPECT_TRUE(queue->NotReadyElements().empty());
    EXPECT_EQ(queue->CurrentAdIndex(), 1);
}

TEST_F(AdQueueTest, ThreeReadyElementsRotateWithEachImpression)
{
    for (const auto& url : { V0, V1, V2 })
        downloads.Succeed(url);
    std::vector<std::string> shown;
    // Four rounds over three elements show the wrap back to a0.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(Next());
        DisplayedAdInfo info;
        info.placementIdentifier = "default";
        // The impression is what moves the queue on; without it Next would give a0 each time.
        service->ExecuteImpression(AdUnit::Banner, info);
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "a0", "a1", "a2", "a0" }));
}

TEST_F(AdQueueTest, ANewWaterfallReplacesEveryQueueOfTheUnit)
{
    // The new entry names only the placement "menu", so the "default" queue disappears and is not
    // merged.
    Deliver(AdUnit::Banner, { Entry("b0", V0, {}, "menu") });
    EXPECT_FALSE(Queue(AdUnit::Banner, "default"));
    ASSERT_TRUE(Queue(AdUnit::Banner, "menu"));
    EXPECT_EQ(Queue(AdUnit::Banner, "menu")->Count(), 1u);
    // The queue handed out before stays usable for whoever still holds it.
    EXPECT_EQ(queue->Count(), 3u);
}

TEST_F(AdQueueTest, AnEntryWithoutAVideoStopsTheWaterfallAndKeepsWhatWasBuilt)
{
    auto broken = Entry("b1", V1, {}, "z");
    broken.contentAssetsUrl.clear();
    // The exception passes through Deliver to the caller. Nothing is rolled back: the "menu" queue
    // built before it stays in place.
    EXPECT_THROW(Deliver(AdUnit::Banner, { Entry("b0", V0, {}, "menu"), broken }), std::out_of_range);
    EXPECT_TRUE(Queue(AdUnit::Banner, "menu"));
    EXPECT_FALSE(Queue(AdUnit::Banner, "z"));
}

TEST_F(AdQueueTest, AnInstalledAppIsSkippedByTheWalkAndThePrefetch)
{
    // Matches the id of the first entry below, so c0 counts as installed and its video v3 is never
    // requested.
    webViews.hostActivity->SetInstalledPackages({ "c0" });
    const std::string page = "https://cdn.example/p.html";
    const std::string v3 = "https://cdn.example/v3.mp4";
    const std::string v4 = "https://cdn.example/v4.mp4";
    Deliver(AdUnit::Interstitial, { Entry("c0", v3, page), Entry("c1", v4, page) });
    EXPECT_EQ(downloads.Urls(), (std::vector<std::string> { V0, V1, V2, v4, page }))
        << "prefetch starts at the first app not installed";
    // An interstitial needs both its video and its host page before it is ready.
    downloads.Succeed(v4);
    downloads.Succeed(page);
    auto interstitials = Queue(AdUnit::Interstitial);
    auto element = interstitials->GetNextReadyQueueElement(true, true);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->internalIdentifier, "c1");
    // An installed app is not noted as not ready; otherwise it would come up later as a late
    // arrival.
    EXPECT_TRUE(interstitials->NotReadyElements().empty());
}

TEST_F(AdQueueTest, AnInterstitialWithoutHostPageIsAvailableButNotHandedOut)
{
    Deliver(AdUnit::Interstitial, { Entry("d0", V0) });
    downloads.Succeed(V0);
    // Availability alone doesn't promise an ad, so callers must still check the result of GetAd
    // for null.
    EXPECT_TRUE(service->IsAdAvailable(AdUnit::Interstitial));
    EXPECT_FALSE(service->GetAd(AdUnit::Interstitial));
}

} // namespace
} // namespace crosspromo_test
