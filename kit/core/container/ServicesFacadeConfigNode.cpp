/*
 * Registers the facade's configuration node together with its JSON record, which is built from the
 * field list in DescribeJson.
 */
#include "kit/core/container/ServicesFacadeConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Initialization {

void ServicesFacadeConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ServicesFacadeConfigNode>("Tavelund.Initialization.ServicesFacadeConfigNode", "Tavelund.Core")
        .Attribute(Serialization::Json::JsonRecordOf<ServicesFacadeConfigNode>());
}

} // namespace Tavelund::Initialization
