/*
 * Passes a language name from a scene event on to the running localisation service, if there is
 * one.
 */
#include "kit/localization/LocalizationCommands.h"

#include "kit/core/localization/RunningLocalization.h"

namespace Tavelund::Localization {

void LocalizationCommands::SetActiveLanguage(const LanguageParam& parameter)
{
    if (auto service = RunningLocalizationService()) service->SetActiveLanguage(parameter.language);
}

} // namespace Tavelund::Localization
