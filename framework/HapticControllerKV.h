#pragma once

#include <string_view>

#include "framework/MonoSingleton.h"
#include "platform/engine/Haptics.h"

namespace KV {

// Plays haptic presets while the player has vibration on.
class HapticControllerKV : public MonoSingleton<HapticControllerKV> {
public:
    static constexpr std::string_view FullTypeName = "KV::HapticControllerKV";

    void Vibrate(engine::HapticPreset preset);
};

} // namespace KV
