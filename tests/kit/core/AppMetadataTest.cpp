/*
 * Checks which legal addresses the metadata service returns for a language and layout, how the
 * device locale is found, and how a stored endpoint is upgraded. The culture lives in static state
 * of SystemLocaleProvider: the tests change it there and the service follows it at the time of
 * each call. The upgrade test works on a bare configuration node and needs neither engine nor kit.
 */
#include "AnalyticsKitFixture.h"
#include "AnalyticsTestConsentService.h"

#include "kit/core/services/ApplicationMetadataConfigNode.h"
#include "kit/core/services/IApplicationMetadataService.h"
#include "kit/core/utility/SystemLocaleProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavelund;
using namespace Tavelund::Metadata;

// The language code is in capitals while the cultures below use "de", so matching has to ignore
// case. The default terms address already has a query, which tests how a further parameter is
// joined.
constexpr const char* Config = R"({"servicesFacade":{"initializeCoreAutomatically":false},
  "core_applicationMetadata":{"privacyPolicyUrl":"https://t.example/privacy","termsOfServiceUrl":"https://t.example/terms?v=2",
    "localizedUrls":[{"isoLanguageCode":"DE","privacyPolicyUrl":"https://t.example/datenschutz","termsOfServiceUrl":"https://t.example/agb"}]}})";

class AppMetadataTest : public kit_test::KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        kit_test::EnsureKitServiceTypes();
        ASSERT_EQ(StartKit(Config, { "Tavelund.Metadata" }), true);
        metadata = Core::GetService<IApplicationMetadataService>();
    }

    void TearDown() override
    {
        // The culture is static and would otherwise carry over into the next test.
        SystemLocaleProvider::SetCultureInfo(CultureInfo::Invariant());
        KitFixture::TearDown();
    }

    std::shared_ptr<IApplicationMetadataService> metadata;
};

TEST_F(AppMetadataTest, AddressesFollowTheDeviceLanguageAndTheMobileSwitch)
{
    struct Case {
        const char* culture;
        bool mobile;
        const char* privacy;
        const char* terms;
    };
    // Only the language part counts, so de-AT finds the DE entry, while fr-FR has none and gets
    // the defaults. The mobile parameter is joined with "?" to a plain address, but with "&" to
    // the terms address that already ends in "?v=2".
    for (const auto& row : { Case { "de-DE", false, "https://t.example/datenschutz", "https://t.example/agb" },
             Case { "fr-FR", false, "https://t.example/privacy", "https://t.example/terms?v=2" },
             Case {
                 "de-AT", true, "https://t.example/datenschutz?layout=mobile", "https://t.example/agb?layout=mobile" },
             Case { "fr-FR", true, "https://t.example/privacy?layout=mobile",
                 "https://t.example/terms?v=2&layout=mobile" } }) {
        SystemLocaleProvider::SetCultureInfo(*CultureInfo::FromName(row.culture));
        EXPECT_EQ(metadata->GetPrivacyPolicyUrl(row.mobile), row.privacy) << row.culture;
        EXPECT_EQ(metadata->GetTermsOfServiceUrl(row.mobile), row.terms) << row.culture;
    }
    EXPECT_EQ(metadata->StoreApplicationIdentifier(), Engine().GetApplication().Identifier());
}

TEST_F(AppMetadataTest, TheDeviceLocaleIsReadFromJavaAndAFailureFallsBackToTheEngineLanguage)
{
    fakes.locale->SetDefault("de", "AT");
    SystemLocaleProvider::Initialize();
    EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name(), "de-AT");
    EXPECT_EQ(SystemLocaleProvider::RegionInfo().Name(), "AT");

    // When Java fails, the engine's language name is turned into a culture, here French into "fr".
    // A language alone gives no region, so the region name is empty.
    Engine().GetApplication().SetSystemLanguage("French");
    fakes.locale->responder.SetMode(android::AnswerMode::Error);
    SystemLocaleProvider::Initialize();
    EXPECT_EQ(SystemLocaleProvider::CultureInfo().TwoLetterIsoLanguageName(), "fr");
    EXPECT_EQ(SystemLocaleProvider::RegionInfo().Name(), "");
}

TEST(AppMetadataNodeTest, UpgradeReplacesOnlyTheFormerDefaultEndpoint)
{
    ApplicationMetadataConfigNode node;
    node.advertisingAttributionReportEndpoint =
        std::string(ApplicationMetadataConfigNode::FormerAttributionReportEndpoint);
    // The result tells whether the node was changed: true when the former default is replaced,
    // false below, where an address set by the application is kept.
    EXPECT_TRUE(node.UpgradeVersion());
    EXPECT_EQ(
        node.advertisingAttributionReportEndpoint, ApplicationMetadataConfigNode::CurrentAttributionReportEndpoint);
    node.advertisingAttributionReportEndpoint = "https://own.example/report";
    EXPECT_FALSE(node.UpgradeVersion());
    EXPECT_EQ(node.advertisingAttributionReportEndpoint, "https://own.example/report");
}

} // namespace
