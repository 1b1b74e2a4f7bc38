#include "kit/crosspromo/CrossPromoTypes.h"

#include "kit/crosspromo/service/CrossPromoService.h"
#include "kit/crosspromo/square/EmbeddedSquareAdPlayer.h"
#include "kit/crosspromo/targets/DefaultClickTarget.h"
#include "kit/crosspromo/targets/DefaultImpressionTarget.h"
#include "kit/crosspromo/targets/RedirectAndOpenStoreClickTarget.h"
#include "kit/crosspromo/vexo/VexoConfigNode.h"
#include "kit/crosspromo/vexo/VexoImpressionTarget.h"
#include "kit/crosspromo/vexo/VexoWaterfallSource.h"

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
    registry.Register<DefaultImpressionTarget>("Tavelund.CrossPromo.DefaultImpressionTarget", Module)
        .Base<IImpressionTarget>();
    registry.Register<RedirectAndOpenStoreClickTarget>("Tavelund.CrossPromo.RedirectAndOpenStoreClickTarget", Module)
        .Base<IClickTarget>();
    registry.Register<DefaultClickTarget>("Tavelund.CrossPromo.DefaultClickTarget", Module).Base<IClickTarget>();

    constexpr const char* VexoModule = "Tavelund.CrossPromo.Vexo";
    registry.Register<Vexo::VexoConfigNode>("Tavelund.CrossPromo.Vexo.VexoConfigNode", VexoModule)
        .Attribute(Serialization::Json::JsonRecordOf<Vexo::VexoConfigNode>());
    registry.Register<Vexo::VexoWaterfallSource>("Tavelund.CrossPromo.Vexo.VexoWaterfallSource", VexoModule)
        .Base<IWaterfallsSource>();
    registry.Register<Vexo::VexoImpressionTarget>("Tavelund.CrossPromo.Vexo.VexoImpressionTarget", VexoModule)
        .Base<IImpressionTarget>();
}

void RegisterCrossPromoComponents(engine::ComponentRegistry& registry)
{
    EmbeddedSquareAdPlayer::Describe(registry);
}

} // namespace Tavelund::CrossPromo
