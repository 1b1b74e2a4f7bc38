#include "kit/core/localization/LocalizedEntry.h"

#include "kit/core/localization/RunningLocalization.h"

namespace Tavelund::Localization {

LocalizedEntry::LocalizedEntry(std::string text, bool isKey) : isValueLocalizedStringKey(isKey)
{
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

std::string LocalizedEntry::Value() const
{
    if (!isValueLocalizedStringKey) return rawString;
    auto service = RunningLocalizationService();
    if (!service) return localizedStringKey;
    std::string text;
    service->TryGetString(localizedStringKey, text);
    return text;
}

} // namespace Tavelund::Localization
