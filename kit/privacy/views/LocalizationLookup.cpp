/*
 * Turns the kit's localisation service, when there is one, into a function from key to text.
 */
#include "kit/privacy/views/LocalizationLookup.h"

#include "kit/core/container/Core.h"
#include "kit/core/container/ILocalizationService.h"

namespace Tavelund::Privacy {

LocalizationLookup::GetString LocalizationLookup::Find()
{
    if (!Core::IsCreated()) return {};
    auto service = Core::Localization();
    if (!service) return {};
    // The lambda keeps its own copy of service. An empty translation counts as missing, so an
    // untranslated "pp_popup_title" comes back as "pp_popup_title".
    return [service](const std::string& key) {
        std::string text = service->GetString(key);
        return text.empty() ? key : text;
    };
}

} // namespace Tavelund::Privacy
