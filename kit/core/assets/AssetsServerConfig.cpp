/*
 * Registers the server settings type with the type registry and attaches its JSON record as an
 * attribute.
 */
#include "kit/core/assets/AssetsServerConfig.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets::Config {

void AssetsServerConfig::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetsServerConfig>("Tavelund.Assets.Config.AssetsServerConfig", "Tavelund.Assets")
        .Attribute(Serialization::Json::JsonRecordOf<AssetsServerConfig>());
}

} // namespace Tavelund::Assets::Config
