#pragma once

#include <string_view>

#include "framework/boot/MonoSingleton.h"
#include "platform/engine/input/Haptics.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Plays haptic presets while the player has vibration on.
class HapticControllerKV : public MonoSingleton<HapticControllerKV> {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr std::string_view FullTypeName = "KV::HapticControllerKV";

    void Vibrate(engine::HapticPreset preset);
};

} // namespace KV
