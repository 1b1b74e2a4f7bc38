#include "kit/crosspromo/vexo/VexoConfigNode.h"

namespace Tavelund::CrossPromo::Vexo {

bool VexoConfigNode::UpgradeVersion()
{
    if (serviceUrl != FormerDevelopmentServiceUrl) return false;
    serviceUrl = std::string(DevelopmentServiceUrl);
    return true;
}

} // namespace Tavelund::CrossPromo::Vexo
