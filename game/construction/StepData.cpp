/*
 * Looks up a step's localised name, keeping the set name when the ID or the text found is empty.
 */
#include "game/construction/StepData.h"

#include "framework/widgets/Localizer.h"

namespace Game {

void StepData::Init()
{
    if (stepNameLocalizeID.empty()) return;
    std::string localized = KV::Localizer::GetString(stepNameLocalizeID);
    if (!localized.empty()) stepName = std::move(localized);
}

} // namespace Game
