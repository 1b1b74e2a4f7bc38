/*
 * Checks the Facebook service against a fake SDK that records its calls. Starting the kit begins
 * the initialisation, which finishes some frames later; the service then applies the consents and
 * the LMSDK facade announces it. Tests therefore settle before they read results, and read them
 * from the recorded arguments. Other cases cover a start on request only, the event names and
 * parameters, and a kit that has no consent service.
 */
#include "tests/kit/ads/AdsFixture.h"

#include "kit/ads/social/FacebookService.h"

#include <gtest/gtest.h>

namespace {

using namespace ads_test;
using Pellora::LM::LMSDK;
using Tavelund::Facebook::FacebookService;

class SocialServiceTest : public AdsFixture {
protected:
    std::shared_ptr<FacebookService> Social() const { return Tavelund::Core::GetService<FacebookService>(); }
    // Returns the argument lists of the recorded calls to one method, in call order, so a test can
    // check both the count and the contents.
    std::vector<nlohmann::json> Calls(const char* method) const
    {
        std::vector<nlohmann::json> args;
        for (const auto& call : sdkFakes.social->calls.Of(method))
            args.push_back(call.args);
        return args;
    }
};

TEST_F(SocialServiceTest, InitialisationAppliesTheConsentsAndTheFacadeAnnouncesIt)
{
    auto consent = GrantedAll();
    consent[ConsentType::Analytics] = ConsentStatus::Denied;
    consent[ConsentType::AdvertisingIdentifier] = ConsentStatus::Unknown;
    int announced = 0;
    LMSDK::FbInitComplete.Add(base::Delegate<void()>::From([&] { ++announced; }));
    Start({}, consent);
    // The start only begins the initialisation; its completion needs the frames that follow.
    EXPECT_FALSE(Social()->IsSdkInitialized());
    Settle();
    ASSERT_TRUE(Social()->IsSdkInitialized());
    EXPECT_EQ(announced, 1);
    // Each consent has its own effect: denied analytics turns automatic event logging off, an
    // undecided advertising identifier does not turn tracking on, and the granted privacy policy
    // sends the data processing options once.
    EXPECT_EQ(sdkFakes.social->AutoLogAppEvents(), false);
    EXPECT_FALSE(sdkFakes.social->AdvertiserTracking());
    EXPECT_EQ(Calls("SetDataProcessingOptions").size(), 1u);
    EXPECT_EQ(sdkFakes.social->calls.Count("ActivateApp"), 1u);
    // The application id and client token leave the service masked.
    EXPECT_EQ(Calls("Init").at(0).at(1), "secr****");

    // Later changes apply their own row only; a denied privacy policy keeps the options.
    Consent()->Decide(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
    Consent()->Decide(ConsentType::PrivacyPolicy, ConsentStatus::Denied);
    EXPECT_EQ(sdkFakes.social->AdvertiserTracking(), true);
    EXPECT_EQ(Calls("SetDataProcessingOptions").size(), 1u);
}

TEST_F(SocialServiceTest, WithoutAutomaticStartNothingHappensUntilAsked)
{
    int announced = 0;
    LMSDK::FbInitComplete.Add(base::Delegate<void()>::From([&] { ++announced; }));
    // This configuration replaces the default one and switches the automatic start off, so Init is
    // not called however long the test settles.
    Start({}, GrantedAll(), R"({"servicesFacade":{"initializeCoreAutomatically":false},
        "facebook":{"appId":"1234567890","initializeAutomatically":false}})");
    Settle();
    EXPECT_EQ(sdkFakes.social->calls.Count("Init"), 0u);
    EXPECT_EQ(announced, 0);
    Social()->InitializeSdk();
    Settle();
    // This second request comes after the initialisation has finished and must neither call Init
    // again nor repeat the announcement.
    Social()->InitializeSdk();
    EXPECT_EQ(sdkFakes.social->calls.Count("Init"), 1u);
    EXPECT_EQ(announced, 1);
}

TEST_F(SocialServiceTest, AppEventsCarryTheirStandardNamesAndParameters)
{
    Start();
    Settle();
    Social()->LogLevelEvent(12);
    Social()->LogCompletedTutorial("intro", true);
    Social()->LogSpentCreditsEvent("paint", "colour", 150.0f);
    auto events = Calls("LogAppEvent");
    ASSERT_EQ(events.size(), 3u);
    // The level travels as text, and the empty second place means that the event carries no value
    // to sum. The inner pair of strings becomes a JSON object because it stands in a list of its
    // own.
    EXPECT_EQ(events[0], nlohmann::json({ "fb_mobile_level_achieved", nullptr, { { "fb_level", "12" } } }));
    EXPECT_EQ(events[1][0], "fb_mobile_tutorial_completion");
    // 150 is exact in both float and double, so the spent amount can be compared without a
    // tolerance.
    EXPECT_EQ(events[2][1], 150.0);
    EXPECT_EQ(events[2][2]["fb_content_type"], "colour");

    // Left empty until the callback runs, so a login that is not answered fails the check just as
    // a refused one does.
    std::optional<bool> loggedIn;
    Social()->FacebookLogin(
        { "public_profile" }, [&](const Tavelund::Facebook::LoginResult& result) { loggedIn = result.Succeeded(); });
    Settle();
    EXPECT_EQ(loggedIn, true);
    EXPECT_EQ(sdkFakes.social->calls.Count("LogInWithReadPermissions"), 1u);
}

TEST_F(SocialServiceTest, AKitWithoutConsentServiceStartsTheSocialSdkAndSaysSo)
{
    fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", "" } });
    WritePlist({});
    // Only two modules are loaded, so there is no consent to wait for and the social SDK
    // initialises on its own. The ads SDK, started later, stays incomplete.
    ASSERT_EQ(StartKit(DefaultConfig, { "Tavelund.Core", "Tavelund.Facebook" }), true);
    Settle();
    auto social = Tavelund::Core::GetService<FacebookService>();
    ASSERT_TRUE(social);
    EXPECT_TRUE(social->IsSdkInitialized());
    // The SDK too starts without attribution or ads, and says why.
    LMSDK::StartLMSDK();
    RunFrames(3);
    EXPECT_FALSE(LMSDK::InitializationComplete());
}

} // namespace
