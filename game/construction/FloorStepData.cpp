/*
 * Registers the step record's fields by name so that level data can fill them. The names, icon and
 * progress flags are inherited from StepData, while the reward and interstitial flags are declared
 * by this record itself.
 */
#include "game/construction/FloorStepData.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void FloorStepData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<FloorStepData>("FloorStepData")
        .Field("stepName", &FloorStepData::stepName)
        .Field("stepNameLocalizeID", &FloorStepData::stepNameLocalizeID)
        .Field("stepIcon", &FloorStepData::stepIcon)
        .Field("hideProgressIcon", &FloorStepData::hideProgressIcon)
        .Field("showInProgress", &FloorStepData::showInProgress)
        .Field("haveStepReward", &FloorStepData::haveStepReward)
        .Field("showInterstitial", &FloorStepData::showInterstitial);
}

} // namespace Game
