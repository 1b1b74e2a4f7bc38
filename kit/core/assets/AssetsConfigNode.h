/*
 * Holds the assets configuration: timeout, retention of temporary files, the common server and the
 * resources with their variants. The service reads it under ConfigKey, and DescribeJson binds the
 * JSON names to the members. Running downloads are attached to the variants in here, so the node
 * is live state as well as settings.
 */
#pragma once

#include "kit/core/assets/AssetsResource.h"
#include "kit/core/assets/AssetsServerConfig.h"
#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Assets::Config {

class AssetsConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "CoreAssets";
    static constexpr std::string_view DefaultNodeFileName = "Assets Config Node";

    int32_t timeout = 60000;
    // In days; a temporary file last accessed longer ago than this is deleted when the service
    // initializes.
    int32_t temporaryResourcesRetention = 7;
    // Applies to variants whose customServerConfig has no url.
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

    std::string Key() const override { return std::string(ConfigKey); }

    // The first resource with exactly this identifier; an argument error when there is none.
    AssetsResource& FindResource(const std::string& identifier);
    // Computed once from the days.
    std::chrono::seconds TemporaryResourcesRetentionTimeSpan();

    static void DescribeJson(Serialization::Json::Fields<AssetsConfigNode>& fields)
    {
        fields.Add("timeout", &AssetsConfigNode::timeout);
        fields.Add("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention);
        fields.Add("serverConfig", &AssetsConfigNode::serverConfig);
        fields.Add("resources", &AssetsConfigNode::resources);
        ConfigNode::DescribeJson(fields);
    }

private:
    // Holds min() until computed, so that a retention of 0 days can be stored as 0 seconds.
    std::chrono::seconds temporaryResourcesRetentionTimeSpan = std::chrono::seconds::min();
};

class [[deprecated("This type for Assets Config Node is obsolete. Use AssetsConfigNode instead.")]] AssetsConfig
    : public AssetsConfigNode {};

} // namespace Tavelund::Assets::Config
