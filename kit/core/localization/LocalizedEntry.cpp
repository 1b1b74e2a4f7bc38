/*
 * Turns an entry into text: a raw string is returned as it is, while a key is looked up in the
 * running service at each call, with no caching.
 */
#include "kit/core/localization/LocalizedEntry.h"

#include "kit/core/localization/RunningLocalization.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::Localization {

// Only the string chosen by isKey is filled; the other stays empty.
LocalizedEntry::LocalizedEntry(std::string text, bool isKey) : isValueLocalizedStringKey(isKey)
{
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

void LocalizedEntry::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<LocalizedEntry>("LocalizedEntry")
        .Field("isValueLocalizedStringKey", &LocalizedEntry::isValueLocalizedStringKey)
        .Field("localizedStringKey", &LocalizedEntry::localizedStringKey)
        .Field("rawString", &LocalizedEntry::rawString);
}

std::string LocalizedEntry::Value() const
{
    if (!isValueLocalizedStringKey) return rawString;
    auto service = RunningLocalizationService();
    // Without a service the key itself stands in for the text.
    if (!service) return localizedStringKey;
    std::string text;
    service->TryGetString(localizedStringKey, text);
    return text;
}

} // namespace Tavelund::Localization
