/*
 * Declares the data asset that holds the sound records.
 */
#pragma once

#include <vector>

#include "framework/audio/AudioData.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The sounds, indexed by AudioID.
class ScriptableAudio : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Records are stored by value, so growing this vector invalidates pointers to its elements.
    std::vector<AudioData> audioData;
};

} // namespace KV
