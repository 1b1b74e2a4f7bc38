#pragma once

#include <string>

#include "platform/engine/audio/AudioSource.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One sound. In rising-pitch mode quick repeats (within MIN_TIME of game time) climb from
// minPitch to maxPitch; a pause starts over.
struct AudioData {
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr float MIN_TIME = 0.5f;

    engine::Ref<engine::AudioSource> source;
    std::string audioName;
    std::string clip;
    float volume = 1.0f;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float pitchIncrementValue = 0.0f;
    bool picthIncreaseMode = false;
    bool isMusic = false;
    float currentPitch = 0.0f;
    float lastTime = 0.0f;

    void Initialize(engine::AudioSource& audioSource);
    void PlaySound();
    void Reset();

    const std::string& AudioName() const { return audioName; }
    bool IsMusic() const { return isMusic; }
    const std::string& Clip() const { return clip; }
};

} // namespace KV
