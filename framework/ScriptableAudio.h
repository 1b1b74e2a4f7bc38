#pragma once

#include <vector>

#include "framework/AudioData.h"
#include "platform/engine/DataAsset.h"

namespace KV {

// The sounds, indexed by AudioID.
class ScriptableAudio : public engine::DataAsset {
public:
    std::vector<AudioData> audioData;
};

} // namespace KV
