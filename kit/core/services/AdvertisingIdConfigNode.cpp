/*
 * Registers the config node in the type registry under its full name and namespace, with a JSON
 * attribute built from the class itself.
 */
#include "kit/core/services/AdvertisingIdConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::AdvertisingId {

void AdvertisingIdConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<AdvertisingIdConfigNode>("Tavelund.AdvertisingId.AdvertisingIdConfigNode", "Tavelund.AdvertisingId")
        .Attribute(Serialization::Json::JsonRecordOf<AdvertisingIdConfigNode>());
}

} // namespace Tavelund::AdvertisingId
