/*
 * Moves a stored node from the former development address to the current one, and registers the
 * node's type as a JSON record.
 */
#include "kit/crosspromo/vexo/VexoConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo::Vexo {

bool VexoConfigNode::UpgradeVersion()
{
    // Only an exact match is replaced; an address differing even by its last slash stays as it is.
    if (serviceUrl != FormerDevelopmentServiceUrl) return false;
    serviceUrl = std::string(DevelopmentServiceUrl);
    return true;
}

void VexoConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<Vexo::VexoConfigNode>("Tavelund.CrossPromo.Vexo.VexoConfigNode", "Tavelund.CrossPromo.Vexo")
        .Attribute(Serialization::Json::JsonRecordOf<Vexo::VexoConfigNode>());
}

} // namespace Tavelund::CrossPromo::Vexo
