/*
 * Follows a square from its first video to its end. The fixture delivers two entries and completes
 * their downloads, then each test shows the square and ends its videos by calling ReachEnd on the
 * player. In automatic mode an end moves to the next creative or hides the square; in manual mode
 * it loops or hides, and impressions wait for an explicit call. Work requested on another thread
 * waits in the main-thread queue.
 */
#include "CrossPromoFixture.h"

#include "kit/crosspromo/square/EmbeddedSquare.h"

#include <gtest/gtest.h>

#include <thread>

namespace crosspromo_test {
namespace {

using namespace Tavelund::CrossPromo;

const std::string S0 = "https://cdn.example/s0.mp4";
const std::string S1 = "https://cdn.example/s1.mp4";

// Two ready squares in the default placement, shown into a texture on a test object.
class EmbeddedSquareTest : public CrossPromoFixture {
protected:
    void SetUp() override
    {
        CrossPromoFixture::SetUp();
        Start();
        Deliver(AdUnit::EmbeddedSquare, { Entry("s0", S0), Entry("s1", S1) });
        // Both videos have to be stored before GetAd, so that the square is available and has a
        // second creative to move to.
        downloads.Succeed(S0);
        downloads.Succeed(S1);
        host = &TestScene().CreateObject("Square");
        square = service->GetAd<EmbeddedSquare>();
        ASSERT_TRUE(square);
    }

    void ShowHere()
    {
        square->Show(&texture, host, [this](EmbeddedSquare&) { ++hidden; });
    }

    engine::RenderTexture texture { 64, 64, 0 };
    engine::Object* host = nullptr;
    std::shared_ptr<EmbeddedSquare> square;
    int hidden = 0;
};

TEST_F(EmbeddedSquareTest, EachCreativeReportsItsImpressionAndTheLastOneHidesTheSquare)
{
    ShowHere();
    ASSERT_TRUE(square->Player());
    EXPECT_EQ(square->Player()->Url(), "/cache/s0.mp4");
    EXPECT_EQ(Impressions(), 1u);
    square->Player()->ReachEnd();
    EXPECT_EQ(square->Player()->Url(), "/cache/s1.mp4") << "the next creative of the placement";
    EXPECT_EQ(Impressions(), 2u);
    // Both ids are now reported as installed apps, which leaves no entry to offer when s1 ends.
    // The square then hides itself and raises its callback once.
    webViews.hostActivity->SetInstalledPackages({ "s0", "s1" });
    square->Player()->ReachEnd();
    EXPECT_TRUE(square->IsDestroyed()) << "nothing else is ready";
    EXPECT_EQ(hidden, 1);
    EXPECT_THROW(square->Next(), std::logic_error);
}

TEST_F(EmbeddedSquareTest, AShowFromAnotherThreadStartsOnTheMainThread)
{
    std::thread worker([&] { ShowHere(); });
    worker.join();
    // The worker has finished, yet there is no player: the show is only queued until the main
    // thread runs its callbacks.
    EXPECT_FALSE(square->Player());
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    ASSERT_TRUE(square->Player());
    EXPECT_TRUE(square->Player()->IsPlaying());
}

TEST_F(EmbeddedSquareTest, AShowWithoutAHostPlaysNothing)
{
    EXPECT_THROW(square->Show(&texture, nullptr, [](EmbeddedSquare&) {}), std::invalid_argument);
    EXPECT_FALSE(square->Player());
    EXPECT_THROW(square->Show(), std::logic_error);
}

TEST_F(EmbeddedSquareTest, InManualModeTheVideoLoopsOrHidesAndImpressionsAreReportedByHand)
{
    // Both modes are set before the show, because the first video and its impression would
    // otherwise start in automatic mode.
    square->SetAutoDisplayNextCreation(false);
    square->SetAutoExecuteImpression(false);
    ShowHere();
    EXPECT_TRUE(square->Player()->IsLooping());
    square->Player()->ReachEnd();
    EXPECT_FALSE(square->IsDestroyed());
    EXPECT_EQ(Impressions(), 0u);
    square->Impress();
    EXPECT_EQ(Impressions(), 1u);

    auto other = service->GetAd<EmbeddedSquare>();
    other->SetAutoDisplayNextCreation(false);
    // Without looping, the end of the video has nothing to continue with in manual mode, so it
    // destroys the square.
    other->SetLoopCreationInManualMode(false);
    other->Show(&texture, &TestScene().CreateObject("Other"), [](EmbeddedSquare&) {});
    other->Player()->ReachEnd();
    EXPECT_TRUE(other->IsDestroyed());
}

} // namespace
} // namespace crosspromo_test
