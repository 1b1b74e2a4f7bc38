#pragma once

#include "tests/kit/core/AnalyticsKitFixture.h"
#include "tests/kit/core/AnalyticsTestConsentService.h"

#include "kit/ads/AdsTypes.h"
#include "kit/ads/sdk/AdsEndpoints.h"
#include "kit/ads/sdk/LMSDK.h"
#include "platform/sdk/SdkFakes.h"

#include <map>
#include <string>

namespace ads_test {

using ConsentType = Tavelund::Privacy::ConsentType;
using ConsentStatus = Tavelund::Privacy::ConsentStatus;
using Plist = std::map<std::string, std::string>;

// The SDK on a fresh engine with the kit's analytics, remote configuration, a consent service
// the test decides, the social service and the SDK stand-ins; the local property list is the
// test's.
class AdsFixture : public kit_test::KitFixture {
protected:
    static constexpr const char* Modules[] = { "Tavelund.Core", "Tavelund.Firebase", kit_test::TestConsentModule,
        "Tavelund.Facebook" };

    void SetUp() override;
    void TearDown() override;

    // Writes the property list "Android/AndroidConfiguration" (XML form, string values).
    void WritePlist(const Plist& values);
    // Starts the kit (consent statuses as given) and then the SDK.
    void Start(const Plist& plist = {}, std::map<ConsentType, ConsentStatus> consent = GrantedAll(),
        const std::string& config = DefaultConfig);
    static std::map<ConsentType, ConsentStatus> GrantedAll();
    static constexpr const char* DefaultConfig = R"({"servicesFacade":{"initializeCoreAutomatically":false},
        "facebook":{"appId":"1234567890","clientToken":"secret-token","initializeAutomatically":true}})";

    std::shared_ptr<kit_test::TestConsentService> Consent() const;
    Pellora::LM::LMSDK* Sdk() const { return Pellora::LM::LMSDK::Instance(); }
    // Runs frames until the ads have started, at most `seconds` of real time.
    bool RunUntilAdsStart(double seconds = 15.0);
    // Lets queued SDK answers and main-thread callbacks through for a few frames.
    void Settle(int frames = 5);

    sdk::SdkFakes sdkFakes;
};

} // namespace ads_test
