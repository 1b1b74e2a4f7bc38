/*
 * Tests the download manager that fetches ad files: sharing one download among several askers,
 * ordering by priority, the limit on running downloads, and the memory of failed addresses. Most
 * tests use the manager alone with scripted downloads, which stay running until the test reports
 * success or failure, so each state between can be checked. The last test runs the whole service,
 * to show that a failed file doesn't stop a placement's prefetch.
 */
#include "CrossPromoFixture.h"

#include <gtest/gtest.h>

namespace crosspromo_test {
namespace {

using namespace Tavelund::CrossPromo;

std::string Url(const std::string& name)
{
    // The scripted downloads name the local file after the last part of the address, so
    // Url("v.mp4") ends up as /cache/v.mp4.
    return "https://cdn.example/" + name;
}

// The manager on its own, with downloads finishing when the test says so.
class AssetsDownloadManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needed for the tests that expect a download to start inside QueueAssetDownload; from
        // another thread it would wait for a drain.
        Tavelund::Utility::ThreadUtility::SetMainThreadId();
        manager->SetDownloader(downloads.Downloader());
    }

    std::shared_ptr<AdData> Element(const std::string& video, const std::string& page = {})
    {
        auto element = std::make_shared<AdData>(Entry("app", video, page));
        // The fixture keeps a reference, so an element passed as a temporary outlives the call
        // that queues it.
        elements.push_back(element);
        return element;
    }

    std::shared_ptr<AssetsDownloadManager> manager = std::make_shared<AssetsDownloadManager>();
    ScriptedDownloads downloads;
    std::vector<std::shared_ptr<AdData>> elements;
};

TEST_F(AssetsDownloadManagerTest, ASharedAddressDownloadsOnceAndFillsEveryAsker)
{
    auto first = Element(Url("v.mp4"));
    auto second = Element(Url("v.mp4"));
    auto page = Element(Url("other.mp4"), Url("v.mp4"));
    // The flag tells which local path to fill: true for the video, false for the host page. The
    // third asker wants the same address as a page, so one download fills two kinds of field.
    manager->QueueAssetDownload(Url("v.mp4"), true, first, 2);
    manager->QueueAssetDownload(Url("v.mp4"), true, second, 2);
    manager->QueueAssetDownload(Url("v.mp4"), false, page, 2);
    downloads.Succeed(Url("v.mp4"));
    EXPECT_EQ(downloads.Urls(), (std::vector<std::string> { Url("v.mp4") }));
    EXPECT_EQ(first->localContentAssetUrl, "/cache/v.mp4");
    EXPECT_EQ(second->localContentAssetUrl, "/cache/v.mp4");
    EXPECT_EQ(page->localHostAssetUrl, "/cache/v.mp4") << "each asker gets the file as the kind it asked for";
    EXPECT_EQ(page->localContentAssetUrl, "");

    auto late = Element(Url("x.mp4"), Url("v.mp4"));
    manager->QueueAssetDownload(Url("v.mp4"), false, late, 2);
    EXPECT_EQ(late->localHostAssetUrl, "/cache/v.mp4") << "a finished file is handed out inside the call";
}

TEST_F(AssetsDownloadManagerTest, AFileMorePromotionsWaitForOvertakesAnEarlierOne)
{
    // With one slot, taken by "busy", the later requests have to wait and their order can be seen.
    manager->SetMaximumActiveDownloads(1);
    manager->QueueAssetDownload(Url("busy"), true, Element(Url("busy")), 2);
    manager->QueueAssetDownload(Url("early"), true, Element(Url("early")), 2);
    std::vector<float> priorities;
    // The first request enters with the given priority 2, and each further asker halves it: 2, 1,
    // 0.5. The lower number goes first, so "shared" at 0.5 passes "early", which was queued before
    // it but still stands at 2.
    for (int i = 0; i < 3; ++i) {
        manager->QueueAssetDownload(Url("shared"), true, Element(Url("shared")), 2);
        // The fallback -1 can't be mistaken for one of the expected priorities.
        priorities.push_back(manager->WaitingPriority(Url("shared")).value_or(-1));
    }
    EXPECT_EQ(priorities, (std::vector<float> { 2.0f, 1.0f, 0.5f }));
    EXPECT_TRUE(manager->IsQueued(Url("early")));
    downloads.Succeed(Url("busy"));
    EXPECT_EQ(downloads.Urls().back(), Url("shared"));
    EXPECT_FALSE(manager->IsQueued(Url("shared"))) << "a running request is no longer waiting";
}

TEST_F(AssetsDownloadManagerTest, TheLimitHoldsBackDownloadsUntilOneReports)
{
    // No limit is set here, and the default lets three run while d waits. The failure of b frees
    // its slot just as a success would, so d starts: four addresses in all, three of them active.
    for (const auto* name : { "a", "b", "c", "d" })
        manager->QueueAssetDownload(Url(name), true, Element(Url(name)), 2);
    EXPECT_EQ(downloads.Urls(), (std::vector<std::string> { Url("a"), Url("b"), Url("c") }));
    downloads.Fail(Url("b"));
    EXPECT_EQ(downloads.Urls().size(), 4u);
    EXPECT_EQ(manager->ActiveDownloads(), 3);

    // With a limit of zero nothing new starts, so e can only wait. Stopping then empties the
    // waiting list.
    manager->SetMaximumActiveDownloads(0);
    manager->QueueAssetDownload(Url("e"), true, Element(Url("e")), 2);
    EXPECT_TRUE(manager->IsQueued(Url("e")));
    manager->StopAllDownloads();
    EXPECT_FALSE(manager->IsQueued(Url("e")));
}

TEST_F(AssetsDownloadManagerTest, AFailedFileIsPendingUntilANewWaterfallRetriesIt)
{
    auto element = Element(Url("bad"));
    manager->QueueAssetDownload(Url("bad"), true, element, 2);
    downloads.Fail(Url("bad"));
    // Asked with a new element that was never queued, which shows that the failure is remembered
    // by address and not by element.
    EXPECT_TRUE(manager->IsPending(Url("bad"), *Element(Url("bad"))));
    manager->QueueAssetDownload(Url("bad"), true, element, 2);
    EXPECT_EQ(downloads.Urls().size(), 1u) << "asking again starts nothing";

    // This only clears the failed mark; the second download starts when the file is queued again.
    manager->RetryFailedDownloads();
    EXPECT_FALSE(manager->IsPending(Url("bad"), *element));
    manager->QueueAssetDownload(Url("bad"), true, element, 2);
    EXPECT_EQ(downloads.Urls().size(), 2u);
}

TEST_F(AssetsDownloadManagerTest, APrefetchFromAnotherThreadStartsItsDownloadOnTheMainThread)
{
    std::thread java([&] { manager->QueueAssetDownload(Url("v"), true, Element(Url("v")), 2); });
    java.join();
    // The thread has ended, yet nothing has started: the start itself was handed to the
    // main-thread queue.
    EXPECT_TRUE(downloads.Urls().empty());
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(downloads.Urls(), (std::vector<std::string> { Url("v") }));
}

// A failed creative must not hold the placement's prefetch at its promotion.
class FailedPrefetchTest : public CrossPromoFixture { };

TEST_F(FailedPrefetchTest, AFailedAddressDoesNotBlockTheNextPromotion)
{
    Start();
    Deliver(AdUnit::Banner, { Entry("a0", Url("v0")), Entry("a1", Url("v1")) });
    // By default only one ad is fetched ahead, so v1 is not requested yet.
    ASSERT_EQ(downloads.Urls(), (std::vector<std::string> { Url("v0") }));
    downloads.Fail(Url("v0"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[CP] Could not download asset " + Url("v0")));

    // The step forward passes v0, whose address has failed, and requests v1. If a failed file
    // still held its place, this call would add nothing.
    Queue(AdUnit::Banner)->QueueNextAdForDownload();
    EXPECT_EQ(downloads.Urls(), (std::vector<std::string> { Url("v0"), Url("v1") }));
    downloads.Succeed(Url("v1"));
    auto element = Queue(AdUnit::Banner)->GetNextReadyQueueElement(false, true);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->internalIdentifier, "a1");

    Deliver(AdUnit::Banner, { Entry("a0", Url("v0")) });
    EXPECT_EQ(downloads.Urls().back(), Url("v0")) << "a new waterfall tries the failed file again";
}

} // namespace
} // namespace crosspromo_test
