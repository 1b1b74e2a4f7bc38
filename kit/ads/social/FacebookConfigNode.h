/*
 * Defines the settings record stored under the "facebook" key and the mapping between its members
 * and JSON. A new node starts with empty strings and the flag defaults below, and DescribeJson
 * binds each member to its JSON name.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace Tavelund::Facebook::Configuration {

class FacebookConfigNode : public Tavelund::Data::ConfigNode {
public:
    static constexpr std::string_view ConfigKey = "facebook";
    static constexpr std::string_view DefaultAssetName = "Facebook Config Node";

    std::string appId;
    std::string displayName;
    std::string clientToken;
    bool initializeAutomatically = true;
    bool cookie = true;
    bool status = true;
    bool xfbml = false;

    std::string Key() const override { return std::string(ConfigKey); }

    // The quoted names are the data format: changing one stops existing JSON from matching, while
    // a member can be renamed freely. A new setting must be added here to be mapped.
    static void DescribeJson(Serialization::Json::Fields<FacebookConfigNode>& fields)
    {
        fields.Add("appId", &FacebookConfigNode::appId);
        fields.Add("displayName", &FacebookConfigNode::displayName);
        fields.Add("clientToken", &FacebookConfigNode::clientToken);
        fields.Add("initializeAutomatically", &FacebookConfigNode::initializeAutomatically);
        fields.Add("cookie", &FacebookConfigNode::cookie);
        fields.Add("status", &FacebookConfigNode::status);
        fields.Add("xfbml", &FacebookConfigNode::xfbml);
        // Adds the base class's own fields, which would otherwise be left out of the mapping.
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Facebook::Configuration
