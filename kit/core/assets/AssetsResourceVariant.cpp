/*
 * Registers the variant type with the type registry and attaches its JSON record as an attribute.
 */
#include "kit/core/assets/AssetsResourceVariant.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets::Config {

void AssetsResourceVariant::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetsResourceVariant>("Tavelund.Assets.Config.AssetsResourceVariant", "Tavelund.Assets")
        .Attribute(Serialization::Json::JsonRecordOf<AssetsResourceVariant>());
}

} // namespace Tavelund::Assets::Config
