/*
 * Holds the application's legal addresses, store id and attribution endpoint as a configuration
 * node found under ConfigKey. ApplicationMetadataService reads the general addresses and the
 * per-language list from it. Each type lists its own fields in DescribeJson, where the text names
 * are the JSON keys, so renaming a member is harmless but renaming a key breaks existing data.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/config/IVersionedConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Metadata {

// One language's addresses. The service compares isoLanguageCode without regard to case and takes
// the first match, so a later duplicate for the same language is not reached.
struct LocalizedPrivacyPolicyUrls {
    std::string isoLanguageCode;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;

    static void DescribeJson(Serialization::Json::Fields<LocalizedPrivacyPolicyUrls>& fields)
    {
        fields.Add("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode);
        fields.Add("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl);
        fields.Add("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl);
    }
};

class ApplicationMetadataConfigNode : public Data::ConfigNode, public Data::IVersionedConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "core_applicationMetadata";
    static constexpr std::string_view DefaultAssetName = "Application Metadata Config Node";
    // UpgradeVersion looks for exactly this text, so it has to stay equal to what older nodes
    // hold.
    static constexpr std::string_view FormerAttributionReportEndpoint = "https://attribution.tavelund.com/report";
    static constexpr std::string_view CurrentAttributionReportEndpoint =
        "https://attribution-report.tavelund.com/v2/report";

    int32_t companyIndex = 0;
    // The general addresses, used when localizedUrls is empty or has no entry for the device
    // language.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    // A newly made node starts with the current endpoint, so UpgradeVersion has nothing to change
    // in it and returns false.
    std::string advertisingAttributionReportEndpoint = std::string(CurrentAttributionReportEndpoint);
    std::string appStoreId;

    std::string Key() const override { return std::string(ConfigKey); }
    bool UpgradeVersion() override;

    static void DescribeJson(Serialization::Json::Fields<ApplicationMetadataConfigNode>& fields)
    {
        fields.Add("companyIndex", &ApplicationMetadataConfigNode::companyIndex);
        fields.Add("termsOfServiceUrl", &ApplicationMetadataConfigNode::termsOfServiceUrl);
        fields.Add("privacyPolicyUrl", &ApplicationMetadataConfigNode::privacyPolicyUrl);
        fields.Add("localizedUrls", &ApplicationMetadataConfigNode::localizedUrls);
        fields.Add("advertisingAttributionReportEndpoint",
            &ApplicationMetadataConfigNode::advertisingAttributionReportEndpoint);
        fields.Add("appStoreId", &ApplicationMetadataConfigNode::appStoreId);
        // Adds the base node's own fields to the same list; without this call they would be absent
        // from the description.
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Metadata
