#pragma once

#include "tests/kit/core/AnalyticsKitFixture.h"

#include "kit/core/json/Json.h"
#include "kit/privacy/ConsentService.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/views/LocalizationLookup.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace privacy_test {

// The kit started with the application metadata's two addresses and the consent screen for
// the four types it asks; every request is made by the test.
class PrivacyViewsFixture : public kit_test::KitFixture {
protected:
    static constexpr const char* PrivacyPolicyUrl = "https://legal.example/privacy?layout=mobile";
    static constexpr const char* TermsOfServiceUrl = "https://legal.example/terms?layout=mobile";

    void SetUp() override
    {
        KitFixture::SetUp();
        static std::once_flag once;
        std::call_once(once, [] {
            Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        });
        Tavelund::Privacy::LocalizationLookup::SetFinder({});
    }

    void TearDown() override
    {
        Tavelund::Privacy::LocalizationLookup::SetFinder({});
        KitFixture::TearDown();
        views.clear();
    }

    // Extra top-level nodes go in `nodes` (",\"key\":{...}").
    void Start(const std::string& nodes = "")
    {
        std::string config = R"({"servicesFacade":{"initializeCoreAutomatically":false},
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
        ASSERT_EQ(StartKit(config, { "Tavelund.Core", "Tavelund.Metadata", "Tavelund.Privacy" }), true);
        consent = Tavelund::Core::GetService<Tavelund::Privacy::ConsentService>();
        ASSERT_TRUE(consent);
    }

    // A localisation service that knows these translations and records the keys asked.
    void UseTranslations(std::map<std::string, std::string> translations)
    {
        Tavelund::Privacy::LocalizationLookup::SetFinder([this, translations] {
            return [this, translations](const std::string& key) {
                askedKeys.push_back(key);
                auto found = translations.find(key);
                return found == translations.end() ? key : found->second;
            };
        });
    }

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
        views.push_back(view);
        return *view;
    }

    std::shared_ptr<Tavelund::Privacy::ConsentService> consent;
    std::vector<std::string> askedKeys;
    std::vector<std::shared_ptr<Tavelund::Privacy::IConsentView>> views;
};

} // namespace privacy_test
