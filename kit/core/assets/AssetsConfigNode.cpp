/*
 * Looks up resources of the assets config by identifier and turns the retention in days into a
 * time span that is kept after the first call.
 */
#include "kit/core/assets/AssetsConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"
#include <stdexcept>

namespace Tavelund::Assets::Config {

AssetsResource& AssetsConfigNode::FindResource(const std::string& identifier)
{
    for (auto& resource : resources) {
        if (resource.identifier == identifier) return resource;
    }
    throw std::invalid_argument("Could not find resource named \"" + identifier + "\" in Assets config.");
}

std::chrono::seconds AssetsConfigNode::TemporaryResourcesRetentionTimeSpan()
{
    // The value seconds::min() marks a span not computed yet. The default of 7 days gives 168
    // hours, or 604800 seconds; changing the days afterwards has no effect.
    if (temporaryResourcesRetentionTimeSpan == std::chrono::seconds::min())
        temporaryResourcesRetentionTimeSpan = std::chrono::hours(24) * temporaryResourcesRetention;
    return temporaryResourcesRetentionTimeSpan;
}

void AssetsConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetsConfigNode>("Tavelund.Assets.Config.AssetsConfigNode", "Tavelund.Assets")
        .Attribute(Serialization::Json::JsonRecordOf<AssetsConfigNode>());
}

} // namespace Tavelund::Assets::Config
