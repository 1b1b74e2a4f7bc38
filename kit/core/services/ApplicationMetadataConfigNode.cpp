/*
 * Registers the application metadata node together with its JSON record, and replaces the former
 * attribution endpoint with the current one when a node still holds it.
 */
#include "kit/core/services/ApplicationMetadataConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Metadata {

// Returns true only when the field was changed. The comparison is exact, so a custom endpoint is
// left alone and a second call returns false.
bool ApplicationMetadataConfigNode::UpgradeVersion()
{
    if (advertisingAttributionReportEndpoint != FormerAttributionReportEndpoint) return false;
    advertisingAttributionReportEndpoint = std::string(CurrentAttributionReportEndpoint);
    return true;
}

void ApplicationMetadataConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<ApplicationMetadataConfigNode>("Tavelund.Metadata.ApplicationMetadataConfigNode", "Tavelund.Metadata")
        .Attribute(Serialization::Json::JsonRecordOf<ApplicationMetadataConfigNode>());
}

} // namespace Tavelund::Metadata
