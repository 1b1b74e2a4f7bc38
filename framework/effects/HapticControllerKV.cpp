#include "framework/effects/HapticControllerKV.h"

#include "framework/boot/MainManager.h"
#include "framework/boot/SettingsManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void HapticControllerKV::Vibrate(engine::HapticPreset preset)
{
    MainManager& hub = MainManager::Instance();
    // Without the settings manager the switch has its default, on.
    if (hub.HasSettingsManager() && !hub.SettingsManager().VibOn()) return;
    engine::Haptics::Play(preset);
}

void HapticControllerKV::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HapticControllerKV>("HapticControllerKV");
}

} // namespace KV
