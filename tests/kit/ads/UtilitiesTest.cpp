/*
 * Checks the smaller helpers around the ads SDK: event tracking, tablet detection, country codes,
 * installed apps, the frame rate label, the tester panel, property lists and the conversion of
 * dictionaries for Java. Most tests start the kit and then change a fake or the screen to see the
 * helper respond. Failure tracking is the exception in timing: its connectivity probe goes over a
 * real loopback connection, so that test has to let wall time pass as well as frames.
 */
#include "tests/kit/ads/AdsFixture.h"

#include "app/servers/SampleImpressionCollector.h"
#include "kit/ads/analytics/AnalyticsTracker.h"
#include "kit/ads/analytics/AndroidUtils.h"
#include "kit/ads/analytics/DeviceRegionMechanism.h"
#include "kit/ads/analytics/FPSCounter.h"
#include "kit/ads/analytics/TesterGUI.h"
#include "kit/ads/analytics/WhitelistMechanism.h"
#include "kit/ads/sdk/PropertyList.h"
#include "platform/android/JavaBundle.h"
#include "platform/engine/ui/Screen.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace ads_test;
using Pellora::LM::AdType;
using Pellora::LM::AnalyticsTracker;
using Pellora::LM::LMSDK;

class UtilitiesTest : public AdsFixture { };

TEST_F(UtilitiesTest, DisplaysAndFillsBecomeAnalyticsEventsButBannersDoNot)
{
    Start();
    auto& tracker = *Sdk()->Tracker();
    // The start may log events of its own, so only those added after this point are compared. A
    // rewarded display gives "ad" and "ad_video", its fill gives "ad_fill", and the two banner
    // calls add nothing.
    size_t before = fakes.analytics->LoggedEvents().size();
    tracker.TrackDisplay(AdType::rewarded, "RV_P");
    tracker.TrackDisplay(AdType::banner, "");
    tracker.TrackFill(AdType::banner);
    tracker.TrackFill(AdType::rewarded);
    auto events = fakes.analytics->LoggedEvents();
    EXPECT_EQ(std::vector<std::string>(events.begin() + before, events.end()),
        (std::vector<std::string> { "ad", "ad_video", "ad_fill" }));
}

TEST_F(UtilitiesTest, AFailureCountsOnlyWhenTheProbeAnswers)
{
    app::SampleImpressionCollector probe;
    // A local address that turns connections away, which stands for a device that is offline.
    support::RefusedPort refused;
    Start();
    auto& tracker = *Sdk()->Tracker();
    auto failures = [&] {
        auto events = fakes.analytics->LoggedEvents();
        return std::count(events.begin(), events.end(), "ad_fail");
    };
    auto settleProbe = [&] {
        // Frames alone pass too quickly for a real connection. 400 rounds with a sleep of half a
        // millisecond give the probe at least 200 milliseconds, while the frames let its answer be
        // handled.
        for (int i = 0; i < 400; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    };
    Pellora::LM::AdsEndpoints::SetConnectivityProbe(refused.Url("/generate_204"));
    tracker.TrackAdFail(AdType::rewarded, "RV_P");
    settleProbe();
    EXPECT_EQ(failures(), 0);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "No internet connection"));

    Pellora::LM::AdsEndpoints::SetConnectivityProbe(probe.ProbeAddress());
    tracker.TrackAdFail(AdType::rewarded, "RV_P");
    tracker.TrackAdFail(AdType::banner, "");
    settleProbe();
    // The count covers the whole test, so one event means that the failure without a connection
    // was dropped for good and that the banner failure is not logged.
    EXPECT_EQ(failures(), 1);
}

TEST_F(UtilitiesTest, OnlyPhonesReportNoTablet)
{
    struct Display {
        int width;
        int height;
        float dpi;
        bool tablet;
    };
    // 6.9 inches, exactly 7 inches, no metrics.
    for (auto display : { Display { 1035, 1800, 300.9f, false }, Display { 1260, 1680, 300.0f, true },
             Display { 800, 600, 0.0f, false } }) {
        engine::Screen::SetSize(display.width, display.height);
        engine::Screen::SetDpi(display.dpi);
        EXPECT_EQ(AnalyticsTracker::IsTablet(), display.tablet) << display.width;
    }
}

TEST_F(UtilitiesTest, CountryCodesConvertFromTheTable)
{
    // Lower case is accepted. The rows below follow the keys of the table itself: "TAJ" is one and
    // "TJK" is not, and a code without an entry gives empty text.
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("usa"), "US");
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("TAJ"), "TJ");
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("TJK"), "");
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("SCG"), "CS");
    Start();
    sdkFakes.javaUtils->SetCountry("deu");
    EXPECT_EQ(LMSDK::GetDeviceRegion(), "DE");
}

TEST_F(UtilitiesTest, SocialAppsCountAsInstalledOnlyWithALaunchIntent)
{
    Start();
    ASSERT_NE(WhitelistMechanism::instance, nullptr);
    EXPECT_FALSE(WhitelistMechanism::instance->IsFbInstalled());
    // Changed after a first negative answer, so the second call must ask the system again and not
    // reuse the earlier result. The lite package alone is enough.
    sdkFakes.activity->SetInstalledPackages({ "com.facebook.lite" });
    EXPECT_TRUE(WhitelistMechanism::instance->IsFbInstalled());
}

TEST_F(UtilitiesTest, TheFpsLabelSettlesOnTheFrameRateAndStopsWhileTimeStands)
{
    Start();
    LMSDK::ShowFPSCounter(0.1f, 0.2f);
    auto* object = Engine().GetScenes().FindObject("fpsCounter");
    ASSERT_NE(object, nullptr);
    auto* counter = object->GetComponent<FPSCounter>();
    // The label starts at zero and approaches the real rate step by step: 56 after 25 frames, 60
    // after 55.
    RunFrames(1);
    EXPECT_EQ(counter->Label(), "0");
    RunFrames(24);
    EXPECT_EQ(counter->Fps(), 56);
    RunFrames(30);
    EXPECT_EQ(counter->Fps(), 60);
    Engine().GetClock().SetTimeScale(0.0f);
    int shown = counter->Fps();
    // Halving the frame rate would pull the value down if the counter were still measuring, so an
    // unchanged value proves that it stands still with the time scale at zero.
    Engine().GetClock().SetTargetFrameRate(30);
    RunFrames(60);
    EXPECT_EQ(counter->Fps(), shown);
    LMSDK::HideFPSCounter();
    RunFrames(1);
    EXPECT_EQ(Engine().GetScenes().FindObject("fpsCounter"), nullptr);
}

TEST_F(UtilitiesTest, TheTesterPanelOpensOnTheCornerSequenceAndPressesByLabel)
{
    fakes.remoteConfig->SetEntries({ { "CORE_CONFIG_DIFF", "" }, { "TESTER_GUI_ON", "TRUE" } });
    // The kit starts while fetches are still answered at once, so its own load is done before the
    // answers are held back for the SDK.
    kit_test::TestConsentService::InitialStatuses() = GrantedAll();
    ASSERT_EQ(StartKit(DefaultConfig, std::vector<std::string>(std::begin(Modules), std::end(Modules))), true);
    // The panel waits for a load that finishes after the SDK's start.
    fakes.remoteConfig->responder.SetMode(android::AnswerMode::Later);
    LMSDK::StartLMSDK();
    EXPECT_EQ(Engine().GetScenes().FindObject("TesterGUI"), nullptr);
    fakes.remoteConfig->responder.DeliverPending();
    RunFrames(1);
    auto* object = Engine().GetScenes().FindObject("TesterGUI");
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<TesterGUI>();
    // The corners depend on the screen size, so it is set before the touches. The origin is at the
    // bottom left, which puts the top left corner at (10, 1990).
    engine::Screen::SetSize(1000, 2000);
    // A button that exists is still refused while the panel is closed.
    EXPECT_FALSE(panel->Press("Show FPS"));
    // TL, TR, BR, BL, TL with a stray touch first.
    for (auto [x, y] : { std::pair { 500.0f, 1000.0f }, { 10.0f, 1990.0f }, { 990.0f, 1990.0f }, { 990.0f, 10.0f },
             { 10.0f, 10.0f }, { 10.0f, 1990.0f } })
        panel->Touch(x, y);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->Press("Show FPS"));
    EXPECT_NE(Engine().GetScenes().FindObject("fpsCounter"), nullptr);
    EXPECT_TRUE(panel->Press("IronSource integration test"));
    EXPECT_EQ(sdkFakes.mediation->calls.Count("validateIntegration"), 1u);
    EXPECT_FALSE(panel->Press("No Such Button"));
    EXPECT_TRUE(panel->Press("Exit Tester Mode"));
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(UtilitiesTest, PropertyListsOfBothFormsKeepTheirValuesAsText)
{
    std::string error;
    auto values = Pellora::LM::PropertyList::Parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key><string>TRUE</string><key>flag</key><true/><key>count</key><integer>3</integer>
        <key>wait</key><real>3.5</real></dict></plist>)",
        error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(values->at("text"), "TRUE");
    // The element for true becomes "True", while the text "TRUE" keeps its own case, so code that
    // compares such values has to allow for both.
    EXPECT_EQ(values->at("flag"), "True");
    EXPECT_EQ(values->at("count"), "3");
    EXPECT_EQ(values->at("wait"), "3.5");
    // Both failures give an empty result: text that is no XML, and a list whose root is not a
    // dictionary.
    EXPECT_FALSE(Pellora::LM::PropertyList::Parse("not a list", error));
    EXPECT_FALSE(Pellora::LM::PropertyList::Parse("<plist><array/></plist>", error));
}

} // namespace

namespace {

TEST_F(UtilitiesTest, DictionariesBecomeJavaMapsAndBundlesByValueType)
{
    // The values cover the choice of type. 3 fits in 32 bits and goes in as an int, while
    // 5000000000 is above 2147483647 and needs a long. The nested array has no counterpart: the
    // bundle leaves it out and the map returns null for it.
    Pellora::LM::AdsDictionary dictionary { { "count", 3 }, { "big", 5000000000LL }, { "share", 0.5 }, { "on", true },
        { "name", "x" }, { "nested", { 1, 2 } } };
    auto bundle = Pellora::LM::AndroidUtils::CreateAndroidBundleFromDictionary(dictionary);
    auto* entries = dynamic_cast<android::JavaBundle*>(bundle.Object().get());
    ASSERT_NE(entries, nullptr);
    // A sorted map makes the comparison independent of the order of the puts, and comparing it
    // whole would also expose an extra entry for "nested".
    std::map<std::string, std::string> puts;
    for (const auto& entry : entries->Entries())
        puts[entry.key] = entry.putMethod;
    EXPECT_EQ(puts,
        (std::map<std::string, std::string> { { "big", "putLong" }, { "count", "putInt" }, { "name", "putString" },
            { "on", "putBoolean" }, { "share", "putDouble" } }));

    auto map = Pellora::LM::AndroidUtils::CreateJavaMapFromDictionary(dictionary);
    EXPECT_EQ(map.Call("get", "count").As<int32_t>(), 3);
    EXPECT_EQ(map.Call("get", "big").As<int64_t>(), 5000000000LL);
    EXPECT_TRUE(map.Call("get", "nested").IsNull());

    sdkFakes.javaUtils->SetProperty("ro.build.version.sdk", "34");
    EXPECT_EQ(Pellora::LM::AndroidUtils::GetProp("ro.build.version.sdk"), "34");
}

} // namespace
