#pragma once

#include <vector>

namespace engine {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

// The device's vibration presets; nothing vibrates here, every play is recorded per engine.
class Haptics {
public:
    static void Play(HapticPreset preset);
    static const std::vector<HapticPreset>& Played();
};

} // namespace engine
