/*
 * Registers the localisation types with the reflection and component registries, once per
 * registry.
 */
#include "kit/localization/LocalizationTypes.h"

#include "kit/core/localization/LocalizedText.h"
#include "kit/localization/LocalizationConfigNode.h"
#include "kit/localization/LocalizationService.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::Localization {

void RegisterLocalizationTypes(Utility::TypeRegistry& registry)
{
    // The service is described last, so finding it means its configuration node was described too.
    if (registry.Find<LocalizationService>()) return;
    Configuration::LocalizationConfigNode::Describe(registry);
    LocalizationService::Describe(registry);
}

void RegisterLocalizationComponents(engine::ComponentRegistry& registry)
{
    // LocalizedText comes last, so it stands for both records.
    if (registry.Find<LocalizedText>()) return;
    LocalizedEntry::Describe(registry);
    LocalizedText::Describe(registry);
}

} // namespace Tavelund::Localization
