/*
 * Holds the consent settings as data: which view asks for which consent type, which view manages
 * them and which store type keeps the statuses. Views and store are given as type names and become
 * objects only in the consent service and its status controller. The DescribeJson functions bind
 * each JSON field name to a member, so changing a string there changes the stored format.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/consent/ConsentType.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Privacy::Configuration {

// One consent type and the view that asks for it.
struct ConsentTypeViewConfiguration {
    ConsentType consentType = ConsentType::None;
    // A row with an empty name gets no view and is left out of the automatic ask.
    std::string consentViewTypeName;
    bool askForConsentAutomatically = false;

    static void DescribeJson(Serialization::Json::Fields<ConsentTypeViewConfiguration>& fields)
    {
        fields.Add("consentType", &ConsentTypeViewConfiguration::consentType);
        fields.Add("consentViewTypeName", &ConsentTypeViewConfiguration::consentViewTypeName);
        fields.Add("askForConsentAutomatically", &ConsentTypeViewConfiguration::askForConsentAutomatically);
    }
};

class ConsentConfigNode : public Tavelund::Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "consent";
    static constexpr std::string_view DefaultAssetName = "Consent Config Node";

    // Absent differs from empty: without rows every undecided type is asked.
    std::optional<std::vector<ConsentTypeViewConfiguration>> consentTypeViewConfigurations;
    std::string consentManagementViewTypeName;
    // Resolved by name when the status controller is built; with an unknown type, statuses are not
    // saved.
    std::string consentStatusDataTypeName;

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<ConsentConfigNode>& fields)
    {
        fields.Add("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations);
        fields.Add("consentManagementViewTypeName", &ConsentConfigNode::consentManagementViewTypeName);
        fields.Add("consentStatusDataTypeName", &ConsentConfigNode::consentStatusDataTypeName);
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Privacy::Configuration
