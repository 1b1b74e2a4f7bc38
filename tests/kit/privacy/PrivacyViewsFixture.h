/*
 * Starts the kit with a consent configuration for view tests, and can bind a localisation service
 * whose answers the test scripts. UseTranslations has to come before Start, because Start names
 * the service in the config only when translations were asked for. The kit creates that service
 * itself from its registered type name, so the script and the list of asked keys are static and
 * shared with the fixture. Views handed to Keep are owned by the fixture and released only after
 * the kit has been torn down.
 */
#pragma once

#include "tests/kit/core/AnalyticsKitFixture.h"

#include "kit/core/json/Json.h"
#include "kit/privacy/ConsentService.h"
#include "kit/privacy/PrivacyTypes.h"
#include "tests/kit/core/LocalizationStub.h"

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/reflection/ServiceAttributes.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace privacy_test {

// The kit's localisation service as a test scripts it: the given translations, a key without one
// read as the key, and the keys asked in order.
class TranslationsService : public kit_test::LocalizationStub<Tavelund::AsyncCoreService> {
public:
    // Replaced as a whole by UseTranslations. It is static because the test never holds the
    // instance that reads it.
    static inline std::map<std::string, std::string> translations;
    // Grows with each lookup, repeats included, and outlives a test, so SetUp empties it.
    static inline std::vector<std::string> askedKeys;

protected:
    // Reports success within the call, so starting the kit does not have to wait for this service.
    void OnInitialize(std::function<void(bool)> done) override { done(true); }
    void OnDeinitialize(std::function<void()> done) override { done(); }
    std::string Text(std::string_view key) override
    {
        // Recorded before the lookup, so a key without a translation is listed too.
        askedKeys.emplace_back(key);
        // The map's default ordering cannot search by string_view, hence the temporary string.
        auto found = translations.find(std::string(key));
        return found == translations.end() ? std::string(key) : found->second;
    }
};

// The kit started with the application metadata's two addresses and the consent screen for
// the four types it asks; every request is made by the test.
class PrivacyViewsFixture : public kit_test::KitFixture {
protected:
    // The two addresses as the views pass them on: those in Start's config with the layout query
    // added, so comparing with them also checks that the query was appended.
    static constexpr const char* PrivacyPolicyUrl = "https://legal.example/privacy?layout=mobile";
    static constexpr const char* TermsOfServiceUrl = "https://legal.example/terms?layout=mobile";

    // Short names of the types and statuses the views ask and answer.
    static constexpr auto PP = Tavelund::Privacy::ConsentType::PrivacyPolicy;
    static constexpr auto Analytics = Tavelund::Privacy::ConsentType::Analytics;
    static constexpr auto Profiling = Tavelund::Privacy::ConsentType::Profiling;
    static constexpr auto AdId = Tavelund::Privacy::ConsentType::AdvertisingIdentifier;
    static constexpr auto Over16 = Tavelund::Privacy::ConsentType::Over16YearsOld;
    static constexpr auto Granted = Tavelund::Privacy::ConsentStatus::Granted;
    static constexpr auto Denied = Tavelund::Privacy::ConsentStatus::Denied;

    void SetUp() override
    {
        KitFixture::SetUp();
        // SetUp runs for each test while the registrations are made through a static function, so
        // the flag keeps them from being added again by later tests in the process.
        static std::once_flag once;
        std::call_once(once, [] {
            Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
            Tavelund::Utility::ReflectionUtility::AddTypeRegistration([](Tavelund::Utility::TypeRegistry& registry) {
                // The type name must match localizationServiceType in Start, and the second name
                // must be among those given to StartKit.
                registry.Register<TranslationsService>("PrivacyTests.TranslationsService", "PrivacyTests")
                    .Base<Tavelund::AsyncCoreService>()
                    .Base<Tavelund::Localization::ILocalizationService>()
                    .Attribute(Tavelund::Initialization::RequiredServicesAttribute {});
            });
        });
        withTranslations = false;
        // The list is static, so keys asked in an earlier test would otherwise still be in it.
        askedKeys.clear();
    }

    void TearDown() override
    {
        // The kit goes down first, so a view it may still use during shutdown is not destroyed
        // under it.
        KitFixture::TearDown();
        views.clear();
    }

    // Extra top-level nodes go in `nodes` (",\"key\":{...}").
    void Start(const std::string& nodes = "")
    {
        // Placed inside the servicesFacade object, after its first member, hence the leading
        // comma. Left empty, the config names no localisation service.
        const std::string localization = withTranslations
            ? R"(,"servicesConfig":{"localizationServiceType":"PrivacyTests.TranslationsService"})"
            : "";
        // Automatic asking is off for the four types, so a request seen in a test comes from the
        // test itself. The extra nodes follow the consent node, just before the closing brace.
        std::string config = R"({"servicesFacade":{"initializeCoreAutomatically":false)" + localization + R"(},
          "core_applicationMetadata":{"termsOfServiceUrl":"https://legal.example/terms",
                                      "privacyPolicyUrl":"https://legal.example/privacy"},
          "consent":{"consentTypeViewConfigurations":[
            {"consentType":1,"consentViewTypeName":"Tavelund.Privacy.ConsentScreen","askForConsentAutomatically":false},
            {"consentType":2,"consentViewTypeName":"Tavelund.Privacy.ConsentScreen","askForConsentAutomatically":false},
            {"consentType":4,"consentViewTypeName":"Tavelund.Privacy.ConsentScreen","askForConsentAutomatically":false},
            {"consentType":16,"consentViewTypeName":"Tavelund.Privacy.ConsentScreen","askForConsentAutomatically":false}],
           "consentManagementViewTypeName":"Tavelund.Privacy.ConsentManagementScreen",
           "consentStatusDataTypeName":"Tavelund.Privacy.Data.PrefsConsentStatusData"})" +
            nodes + "}";
        // An ASSERT in a helper leaves only the helper: after a failed start the calling test goes
        // on, with the failure recorded and consent not set by this call.
        ASSERT_EQ(StartKit(config, { "Tavelund.Core", "Tavelund.Metadata", "Tavelund.Privacy", "PrivacyTests" }), true);
        consent = Tavelund::Core::GetService<Tavelund::Privacy::ConsentService>();
        ASSERT_TRUE(consent);
    }

    // The next Start binds a localisation service that knows these translations.
    void UseTranslations(std::map<std::string, std::string> translations)
    {
        TranslationsService::translations = std::move(translations);
        // Stays on for later Starts in the same test until it is set back to false.
        withTranslations = true;
    }

    // Keeps the order and any duplicates of the given types; an empty list gives an empty list.
    static std::vector<Tavelund::Privacy::ConsentState> Unknown(std::vector<Tavelund::Privacy::ConsentType> types)
    {
        std::vector<Tavelund::Privacy::ConsentState> states;
        for (auto type : types)
            states.emplace_back(type, Tavelund::Privacy::ConsentStatus::Unknown);
        return states;
    }

    // Views shown by the test itself live as long as the test.
    template<class V> V& Keep(std::shared_ptr<V> view)
    {
        // The list shares ownership, which keeps the returned reference valid until TearDown
        // clears it. V has to derive from IConsentView.
        views.push_back(view);
        return *view;
    }

    // Null until Start has succeeded.
    std::shared_ptr<Tavelund::Privacy::ConsentService> consent;
    bool withTranslations = false;
    // An alias of the static list, so a test can read and clear the keys without naming the
    // service.
    std::vector<std::string>& askedKeys = TranslationsService::askedKeys;
    std::vector<std::shared_ptr<Tavelund::Privacy::IConsentView>> views;
};

} // namespace privacy_test
