#include "kit/core/services/ApplicationMetadataConfigNode.h"

namespace Tavelund::Metadata {

bool ApplicationMetadataConfigNode::UpgradeVersion()
{
    if (advertisingAttributionReportEndpoint != FormerAttributionReportEndpoint) return false;
    advertisingAttributionReportEndpoint = std::string(CurrentAttributionReportEndpoint);
    return true;
}

} // namespace Tavelund::Metadata
