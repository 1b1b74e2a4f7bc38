/*
 * Registers LevelSettings as a data asset, not a component, with its four scene references and two
 * flags as fields. LevelManager reads them on each switch and throws if no settings are assigned.
 */
#include "framework/level/LevelSettings.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void LevelSettings::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<LevelSettings>("LevelSettings")
        .Field("managerScene", &LevelSettings::managerScene)
        .Field("menuScene", &LevelSettings::menuScene)
        .Field("gameControlScene", &LevelSettings::gameControlScene)
        .Field("firstLevel", &LevelSettings::firstLevel)
        .Field("menuAfterFirstLevel", &LevelSettings::menuAfterFirstLevel)
        .Field("useManagerSceneLightingSettings", &LevelSettings::useManagerSceneLightingSettings);
}

} // namespace KV
