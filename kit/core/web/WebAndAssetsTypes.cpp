#include "kit/core/web/WebAndAssetsTypes.h"

#include "kit/core/assets/AssetsConfigNode.h"
#include "kit/core/assets/AssetsService.h"
#include "kit/core/assets/BundleRequest.h"
#include "kit/core/assets/TextureRequest.h"
#include "kit/core/container/CoreServiceTypes.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/ServiceAttributes.h"

namespace Tavelund {

using namespace Initialization;
using Serialization::Json::JsonRecordOf;

void RegisterWebAndAssetsTypes(Utility::TypeRegistry& registry)
{
    using namespace Assets;
    using namespace Assets::Config;
    if (registry.Find<IAssetsService>()) return;
    RegisterCoreServiceTypes(registry);
    constexpr const char* Module = "Tavelund.Assets";
    registry.Register<IAssetsService>("Tavelund.Assets.IAssetsService", Module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute {
            "servicesFacade/servicesConfig/assetsServiceType", "Tavelund.Assets.AssetsService" })
        .Attribute(ServiceInitializationConfigurationAttribute { true });
    registry.Register<AssetsService>("Tavelund.Assets.AssetsService", Module)
        .Base<CoreService>()
        .Base<IAssetsService>()
        .Attribute(RequiredServicesAttribute { { "Tavelund.Host.IBehaviourHostService" } });

    registry.Register<AssetRequest>("Tavelund.Assets.AssetRequest", Module);
    registry.Register<TextureRequest>("Tavelund.Assets.TextureRequest", Module).Base<AssetRequest>();
    registry.Register<BundleRequest>("Tavelund.Assets.BundleRequest", Module).Base<AssetRequest>();

    registry.Register<AssetsConfigNode>("Tavelund.Assets.Config.AssetsConfigNode", Module)
        .Attribute(JsonRecordOf<AssetsConfigNode>());
    registry.Register<AssetsResource>("Tavelund.Assets.Config.AssetsResource", Module)
        .Attribute(JsonRecordOf<AssetsResource>());
    registry.Register<AssetsResourceVariant>("Tavelund.Assets.Config.AssetsResourceVariant", Module)
        .Attribute(JsonRecordOf<AssetsResourceVariant>());
    registry.Register<AssetsServerConfig>("Tavelund.Assets.Config.AssetsServerConfig", Module)
        .Attribute(JsonRecordOf<AssetsServerConfig>());
}

} // namespace Tavelund
