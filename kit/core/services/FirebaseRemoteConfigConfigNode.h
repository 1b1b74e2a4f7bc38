/*
 * Holds the one setting FirebaseRemoteConfigHandler needs: the key under which the patch is looked
 * up in the fetched values. The handler treats an empty key as an error when startup waits for the
 * patch, and as a warning otherwise.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>
#include <string_view>

namespace Tavelund::Initialization {

class FirebaseRemoteConfigConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "core_firebaseRemoteConfig";
    static constexpr std::string_view DefaultAssetName = "Firebase Remote Config Config Node";

    // The remote key whose text is the configuration patch.
    std::string coreDiffKey = "CORE_CONFIG_DIFF";

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<FirebaseRemoteConfigConfigNode>& fields)
    {
        fields.Add("coreDiffKey", &FirebaseRemoteConfigConfigNode::coreDiffKey);
        // The base node's fields join the same description after this class's own.
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Initialization
