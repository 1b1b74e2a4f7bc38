#pragma once

#include <string_view>

#include "framework/boot/MonoSingleton.h"
#include "platform/engine/input/Haptics.h"

namespace KV {

// Plays haptic presets while the player has vibration on.
class HapticControllerKV : public MonoSingleton<HapticControllerKV> {
public:
    static constexpr std::string_view FullTypeName = "KV::HapticControllerKV";

    void Vibrate(engine::HapticPreset preset);
};

} // namespace KV
