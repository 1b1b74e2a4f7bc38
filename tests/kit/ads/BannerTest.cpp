/*
 * Checks when a banner is on screen and whether it comes from the house ads or the mediation.
 * Remote values set the rotation, LMSDK's static calls show and hide the banner, and the results
 * are read from the banner mechanism, the test's house ads and the mediation fake. Frames or a
 * Settle are needed before the fake's state is read, because its answers arrive later than the
 * call that caused them.
 */
#include "tests/kit/ads/HouseAdsFixture.h"

#include "kit/ads/mechanisms/BannerMechanism.h"
#include "kit/ads/mediation/IronSourceProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace ads_test;
using Pellora::LM::LMSDK;

class BannerTest : public HouseAdsFixture {
protected:
    void SetUp() override
    {
        HouseAdsFixture::SetUp();
        LMSDK::BannerDisplayEvent.Add(base::Delegate<void()>::From([this] { ++displays; }));
    }

    BannerMechanism& Banner() const { return *BannerMechanism::Instance(); }
    // Counts requests made to the fake, whether or not a banner was then displayed.
    size_t MediationLoads() const { return sdkFakes.mediation->calls.Count("loadBanner"); }

    int displays = 0;
};

TEST_F(BannerTest, HouseAndMediationBannersRotateOnTheRealTimeRefresh)
{
    // With an interval of 2 the turns go house, mediation, house, one every 20 seconds.
    StartWithRemote({ { "VexoBannerInterval", "2" }, { "BannerRefreshTime", "20" } });
    // Game time stands still from here, so the turns below can only come from real time.
    Engine().GetClock().SetTimeScale(0.0f);
    LMSDK::ShowBanner();
    ASSERT_EQ(houseAds.made.size(), 1u);
    EXPECT_EQ(houseAds.made[0]->shows, 1);
    EXPECT_TRUE(Banner().IsVexoOnScreen());
    EXPECT_EQ(MediationLoads(), 0u);

    // Half a second past the period, so the second turn has surely begun.
    RunSeconds(20.5);
    EXPECT_FALSE(Banner().IsVexoOnScreen());
    EXPECT_EQ(MediationLoads(), 1u);
    // On screen longer than one refresh period: the creative is given up.
    EXPECT_TRUE(houseAds.made[0]->destroyed);

    RunSeconds(20.5);
    EXPECT_TRUE(Banner().IsVexoOnScreen());
    ASSERT_EQ(houseAds.made.size(), 2u);
    EXPECT_EQ(houseAds.made[1]->shows, 1);
    EXPECT_EQ(Banner().Count(), 3);
}

TEST_F(BannerTest, WithoutHouseBannersTheMediationRefreshesItself)
{
    StartWithRemote({ { "VexoBannerInterval", "0" } });
    LMSDK::ShowBanner();
    // More than three periods of 20 seconds, so a refresh timer of the SDK's own would have caused
    // further loads.
    RunSeconds(65);
    EXPECT_EQ(MediationLoads(), 1u);
    EXPECT_EQ(Banner().Count(), 1);
    EXPECT_TRUE(houseAds.made.empty());
    // One display report for the one load.
    EXPECT_EQ(displays, 1);
}

TEST_F(BannerTest, RefreshTimeZeroOrUnreadableIsTwentySeconds)
{
    // One value parses to zero and the other doesn't parse. Both must end at the default of 20.
    for (const char* value : { "0", "twenty" }) {
        fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", "" }, { "BannerRefreshTime", value } });
        // Only the first pass starts the SDK. The second fetches the changed value into the
        // running one.
        if (!Sdk() || !LMSDK::InitializationComplete()) {
            Start();
            ASSERT_TRUE(RunUntilAdsStart());
        }
        Tavelund::Core::GetService<Tavelund::Firebase::IFirebaseRemoteConfigService>()->FetchRemoteConfig();
        LMSDK::HideBanner();
        LMSDK::ShowBanner();
        EXPECT_EQ(Banner().RefreshTime(), 20.0f) << value;
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "vexo banner time refresh parse error: "));
}

TEST_F(BannerTest, AVideoShownWhileTheBannerIsUpHidesItAndItComesBackAfterwards)
{
    // Keeps the video open until Close is called, so the hidden banner can be observed.
    sdkFakes.mediation->script.autoClose = false;
    StartWithRemote({});
    LMSDK::ShowBanner();
    Settle();
    ASSERT_TRUE(BannerMechanism::BannerOnScreen());
    ASSERT_TRUE(sdkFakes.mediation->IsBannerDisplayed());

    LMSDK::ShowRewarded("RV_step");
    EXPECT_FALSE(BannerMechanism::BannerOnScreen());
    Settle();
    EXPECT_FALSE(sdkFakes.mediation->IsBannerDisplayed());
    sdkFakes.mediation->Close();
    RunSeconds(1.5);
    EXPECT_TRUE(BannerMechanism::BannerOnScreen());
    EXPECT_TRUE(sdkFakes.mediation->IsBannerDisplayed());
    // The return after the video counts as a second show.
    EXPECT_EQ(Banner().Count(), 2);
}

TEST_F(BannerTest, ABannerHiddenByTheGameDuringAnAdStaysHidden)
{
    sdkFakes.mediation->script.autoClose = false;
    StartWithRemote({});
    LMSDK::ShowBanner();
    Settle();
    LMSDK::ShowInterstitial("IS_step");
    // Hiding must also withdraw the wish for a banner, or closing the interstitial would bring it
    // back.
    LMSDK::HideBanner();
    Settle();
    sdkFakes.mediation->Close();
    Settle();
    EXPECT_FALSE(BannerMechanism::BannerOnScreen());
    EXPECT_FALSE(Banner().BannerShouldBeShowed());
}

TEST_F(BannerTest, AShowBeforeTheAdsStartIsNotRemembered)
{
    auto consent = GrantedAll();
    // An undecided consent holds the ads back, which makes the ShowBanner below come too early.
    consent[ConsentType::Analytics] = ConsentStatus::Unknown;
    Start({}, consent);
    RunFrames(2);
    LMSDK::ShowBanner();
    Consent()->Decide(ConsentType::Analytics, ConsentStatus::Granted);
    ASSERT_TRUE(RunUntilAdsStart());
    Settle();
    EXPECT_EQ(MediationLoads(), 0u);
    EXPECT_FALSE(BannerMechanism::BannerOnScreen());
}

TEST_F(BannerTest, AMediationBannerThatLoadsDuringAHouseTurnIsHiddenAtOnce)
{
    StartWithRemote({ { "VexoBannerInterval", "1" } });
    auto* provider = Sdk()->AdsProvider();
    // Asks the provider directly, past the mechanism, so that a mediation load is already under
    // way when the house turn begins. Its answer arrives during Settle.
    provider->ShowBanner();
    LMSDK::ShowBanner();
    ASSERT_TRUE(Banner().IsVexoOnScreen());
    Settle();
    EXPECT_FALSE(sdkFakes.mediation->IsBannerDisplayed());
}

} // namespace
