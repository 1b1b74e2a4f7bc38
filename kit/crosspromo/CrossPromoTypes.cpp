#include "kit/crosspromo/CrossPromoTypes.h"

#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/ServiceAttributes.h"

namespace Tavelund::CrossPromo {

using namespace Initialization;

namespace {

constexpr const char* Module = "Tavelund.CrossPromo";

} // namespace

void RegisterCrossPromoTypes(Utility::TypeRegistry& registry)
{
    if (registry.Find<CrossPromoService>()) return;
    registry.Register<IWaterfallsSource>("Tavelund.CrossPromo.IWaterfallsSource", Module).Interface();
    registry.Register<IImpressionTarget>("Tavelund.CrossPromo.IImpressionTarget", Module).Interface();
    registry.Register<IClickTarget>("Tavelund.CrossPromo.IClickTarget", Module).Interface();
    registry.Register<CrossPromoConfigNode>("Tavelund.CrossPromo.CrossPromoConfigNode", Module)
        .Attribute(Serialization::Json::JsonRecordOf<CrossPromoConfigNode>());
    registry.Register<CrossPromoService>("Tavelund.CrossPromo.CrossPromoService", Module)
        .Base<ICoreService>()
        .Attribute(InitializeAfterServicesAttribute { { "Tavelund.Privacy.IConsentService",
            "Tavelund.AdvertisingId.IAdvertisingIdService", "Tavelund.Metadata.IApplicationMetadataService" } })
        .Attribute(RequiredServicesAttribute { { "Tavelund.Assets.IAssetsService" } });
}

} // namespace Tavelund::CrossPromo
