/*
 * Builds the JSON configuration for a localisation test and runs the kit on it. SetUp puts the
 * bidirectional data into the test's content directory, Start launches the kit and keeps the
 * running service in `service`, and TearDown lets go of it. A test calls Start before it uses
 * `service` or ActiveName, since both need the pointer to be set.
 */
#pragma once

#include "kit/localization/LocalizationService.h"
#include "kit/localization/LocalizationTypes.h"
#include "tests/kit/core/AnalyticsKitFixture.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace localization_test {

// A localisation node with these languages ({"name": ...} records) and translations
// ({"english": {"key": "text"}}).
inline std::string ConfigWith(
    const std::string& languages, const std::string& translations, const std::string& extra = "")
{
    // `extra` lands directly before the "languages" key, so when it is not empty it must end with
    // a comma, as in "defaultLanguage":"French", with the comma included.
    return R"({"servicesFacade":{"initializeCoreAutomatically":false,
      "servicesConfig":{"localizationServiceType":"Tavelund.Localization.LocalizationService"}},
      "diagnostics":{"throwExceptions":"true"},
      "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode":{"releaseBuildFilterSettings":{"typeFilter":7}},
      "localization":{)" +
        extra + R"("languages":)" + languages + R"(,"languageTranslationsCollection":)" + translations + "}}";
}

inline std::string Lang(const std::string& name, bool supported = true)
{
    return R"({"name":")" + name + R"(","isSupported":)" + (supported ? "true" : "false") + "}";
}

// The kit started with only the localisation service, the shipped bidirectional data in place.
class LocalizationFixture : public kit_test::KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        static std::once_flag once;
        // Each test builds a new fixture in the same process, so the static flag keeps the
        // registration from being added again.
        std::call_once(once, [] {
            Tavelund::Utility::ReflectionUtility::AddTypeRegistration(
                &Tavelund::Localization::RegisterLocalizationTypes);
        });
        auto shipped = std::filesystem::path(std::getenv("LARK_CONTENT_DIR")) / "Resources" / "Localization";
        auto target = content.Path() / "content" / "Resources" / "Localization";
        // copy_file does not create parent directories, so they must exist first.
        std::filesystem::create_directories(target);
        std::filesystem::copy_file(shipped / "bidi.json", target / "bidi.json");
    }

    void TearDown() override
    {
        service.reset();
        KitFixture::TearDown();
    }

    void Start(const std::string& config, const std::string& deviceLanguage = "English")
    {
        // Set before the kit starts, because the service resolves its initial language while
        // starting.
        Engine().GetApplication().SetSystemLanguage(deviceLanguage);
        // A failed ASSERT leaves Start but not the test that called it.
        ASSERT_EQ(StartKit(config, { "Tavelund.Core", "Tavelund.Localization" }), true);
        service = Tavelund::Core::GetService<Tavelund::Localization::LocalizationService>();
        ASSERT_TRUE(service);
        ASSERT_EQ(Tavelund::Core::Localization(), service);
    }

    std::string ActiveName() const { return service->ActiveLanguage() ? service->ActiveLanguage()->Name() : "(none)"; }

    std::shared_ptr<Tavelund::Localization::LocalizationService> service;
};

} // namespace localization_test
