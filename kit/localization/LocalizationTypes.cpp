#include "kit/localization/LocalizationTypes.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/localization/LocalizedText.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/localization/LocalizationConfigNode.h"
#include "kit/localization/LocalizationService.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::Localization {

using namespace Initialization;

namespace {

constexpr const char* Module = "Tavelund.Localization";

std::vector<std::string> PresentServices(const Utility::TypeRegistry& registry)
{
    std::vector<std::string> present;
    for (const char* name :
        { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService", "Tavelund.Data.IDataService" }) {
        if (registry.Find(name)) present.emplace_back(name);
    }
    return present;
}

} // namespace

void RegisterLocalizationTypes(Utility::TypeRegistry& registry)
{
    if (registry.Find<LocalizationService>()) return;
    registry
        .Register<Configuration::LocalizationConfigNode>(
            "Tavelund.Localization.Configuration.LocalizationConfigNode", Module)
        .Attribute(Serialization::Json::JsonRecordOf<Configuration::LocalizationConfigNode>());
    registry.Register<LocalizationService>("Tavelund.Localization.LocalizationService", Module)
        .FormerlyKnownAs("Tavelund.Localization.LocaleService")
        .FormerlyKnownAs("Tavelund.Localization.Locale")
        .Base<AsyncCoreService>()
        .Base<ILocalizationService>()
        .Attribute(RequiredServicesAttribute {})
        .Attribute(InitializeAfterServicesAttribute { PresentServices(registry) });
}

void RegisterLocalizationComponents(engine::ComponentRegistry& registry)
{
    if (registry.Find<LocalizedText>()) return;
    LocalizedEntry::Describe(registry);
    LocalizedText::Describe(registry);
}

} // namespace Tavelund::Localization
