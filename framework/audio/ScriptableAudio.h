#pragma once

#include <vector>

#include "framework/audio/AudioData.h"
#include "platform/engine/scenes/DataAsset.h"

namespace KV {

// The sounds, indexed by AudioID.
class ScriptableAudio : public engine::DataAsset {
public:
    std::vector<AudioData> audioData;
};

} // namespace KV
