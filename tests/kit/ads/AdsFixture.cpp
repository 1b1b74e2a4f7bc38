/*
 * Brings the ads SDK up and down around each test on top of the kit's own fixture. Static SDK
 * state is reset on both sides, the fakes are installed, and a property list is written into the
 * test's content folder. Start keeps the order the SDK depends on: list and consent first, then
 * the kit, then the SDK. After that the tests move time on through RunUntilAdsStart and Settle.
 */
#include "tests/kit/ads/AdsFixture.h"

#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/threads/ThreadUtility.h"

#include <fstream>

namespace ads_test {

void AdsFixture::SetUp()
{
    KitFixture::SetUp();
    kit_test::EnsureKitServiceTypes();
    static std::once_flag once;
    // Once per process, however many tests run this set-up.
    std::call_once(
        once, [] { Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Pellora::LM::RegisterAdsTypes); });
    // These statuses are static and would otherwise carry over from the previous test.
    kit_test::TestConsentService::InitialStatuses().clear();
    Pellora::LM::LMSDK::ResetForTests();
    Pellora::LM::AdsEndpoints::Reset();
    sdkFakes = sdk::SdkFakes::Install();
    WritePlist({});
}

void AdsFixture::TearDown()
{
    // Comes first so that no fake is still delivering an answer while the kit and the scenes shut
    // down.
    sdkFakes.Join();
    StopKit();
    Engine().GetScenes().Shutdown();
    Pellora::LM::LMSDK::ResetForTests();
    Pellora::LM::AdsEndpoints::Reset();
    KitFixture::TearDown();
}

// Replaces the whole file on each call. Keys and values are written as they are, so they must not
// contain XML markup such as < or &.
void AdsFixture::WritePlist(const Plist& values)
{
    auto file = content.Path() / "content" / "Resources" / "Android" / "AndroidConfiguration.plist";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)"
        << "\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values)
        out << "  <key>" << key << "</key><string>" << value << "</string>\n";
    out << "</dict>\n</plist>\n";
}

std::map<ConsentType, ConsentStatus> AdsFixture::GrantedAll()
{
    return { { ConsentType::PrivacyPolicy, ConsentStatus::Granted }, { ConsentType::Analytics, ConsentStatus::Granted },
        { ConsentType::AdvertisingIdentifier, ConsentStatus::Granted } };
}

void AdsFixture::Start(const Plist& plist, std::map<ConsentType, ConsentStatus> consent, const std::string& config)
{
    WritePlist(plist);
    kit_test::TestConsentService::InitialStatuses() = std::move(consent);
    ASSERT_EQ(StartKit(config, std::vector<std::string>(std::begin(Modules), std::end(Modules))), true);
    Pellora::LM::LMSDK::StartLMSDK();
    ASSERT_NE(Sdk(), nullptr);
}

std::shared_ptr<kit_test::TestConsentService> AdsFixture::Consent() const
{
    return Tavelund::Core::GetService<kit_test::TestConsentService>();
}

// The deadline uses the engine's real-time clock, so a time scale of zero doesn't stop it. Ads
// that have already started return true without running a frame.
bool AdsFixture::RunUntilAdsStart(double seconds)
{
    double until = Engine().GetClock().RealTime() + seconds;
    while (!Pellora::LM::LMSDK::InitializationComplete() && Engine().GetClock().RealTime() < until)
        RunFrames(1);
    return Pellora::LM::LMSDK::InitializationComplete();
}

// Each round collects the fakes' answers, runs the callbacks they queued and then a frame. Several
// rounds are needed because one answer can lead to another request.
void AdsFixture::Settle(int frames)
{
    for (int i = 0; i < frames; ++i) {
        sdkFakes.Join();
        Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
        RunFrames(1);
    }
}

} // namespace ads_test
