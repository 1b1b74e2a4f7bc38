/*
 * Looks up words through the running localisation service, fetched anew on each call, and degrades
 * to an empty string, the key or the unchanged text when it can't help.
 */
#include "framework/widgets/Localizer.h"

#include "kit/core/localization/RunningLocalization.h"
#include "kit/core/utility/TextUtility.h"

namespace KV {

using Tavelund::Localization::RunningLocalizationService;

std::string Localizer::GetString(std::string_view key)
{
    auto service = RunningLocalizationService();
    std::string text;
    // The order matters: the service is tested before it is used, and the text is returned only
    // after a successful lookup.
    if (!key.empty() && service && service->ActiveLanguage() && service->TryGetString(key, text)) return text;
    return {};
}

std::string Localizer::Text(std::string_view key)
{
    std::string text = GetString(key);
    // A translation that is itself empty counts as none, so the key is shown.
    return text.empty() ? std::string(key) : text;
}

std::string Localizer::Visual(std::string_view text)
{
    auto service = RunningLocalizationService();
    if (!service || !Tavelund::Utility::TextUtility::IsAnyCharacterRightToLeft(text)) return std::string(text);
    return service->ApplyBiDi(text);
}

} // namespace KV
