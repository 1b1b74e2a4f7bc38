/*
 * Binds the settings asset's fields to their registered names. The names are separate strings, so
 * renaming a member leaves its registered name as it was, while changing a string changes the name
 * the registry knows.
 */
#include "framework/boot/EditorGameSettings.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void EditorGameSettings::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<EditorGameSettings>("EditorGameSettings")
        .Field("controllerType", &EditorGameSettings::controllerType)
        .Field("startFromGameScene", &EditorGameSettings::startFromGameScene)
        .Field("ActivateDebugger", &EditorGameSettings::ActivateDebugger)
        .Field("failPanelAppearTime", &EditorGameSettings::failPanelAppearTime)
        .Field("successPanelAppearTime", &EditorGameSettings::successPanelAppearTime);
}

} // namespace KV
