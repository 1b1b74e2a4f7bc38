#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>
#include <string_view>

namespace Tavelund::AdvertisingId {

// Values for a non-device implementation of the service (the Android one reads only the answer
// time limit).
class AdvertisingIdConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "advertising_id";
    static constexpr std::string_view DefaultAssetName = "Advertising ID Config Node";

    bool maskAdvertisingIdConsentValueWhenNotRequired = true;
    Privacy::ConsentStatus editorAdvertisingIdConsentStatus = Privacy::ConsentStatus::Granted;
    std::string editorAdvertisingId;
    // Seconds of real time a request waits for the platform's answer before it reports "unknown".
    float answerTimeout = 10;

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<AdvertisingIdConfigNode>& fields)
    {
        fields.Add("maskAdvertisingIdConsentValueWhenNotRequired",
            &AdvertisingIdConfigNode::maskAdvertisingIdConsentValueWhenNotRequired);
        fields.Add("editorAdvertisingIdConsentStatus", &AdvertisingIdConfigNode::editorAdvertisingIdConsentStatus);
        fields.Add("editorAdvertisingId", &AdvertisingIdConfigNode::editorAdvertisingId);
        fields.Add("answerTimeout", &AdvertisingIdConfigNode::answerTimeout);
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::AdvertisingId
