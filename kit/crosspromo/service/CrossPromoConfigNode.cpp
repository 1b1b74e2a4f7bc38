/*
 * Registers the config node's type under its string name and attaches its JSON record, so that it
 * can be handled through reflection.
 */
#include "kit/crosspromo/service/CrossPromoConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

void CrossPromoConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<CrossPromoConfigNode>("Tavelund.CrossPromo.CrossPromoConfigNode", "Tavelund.CrossPromo")
        .Attribute(Serialization::Json::JsonRecordOf<CrossPromoConfigNode>());
}

} // namespace Tavelund::CrossPromo
