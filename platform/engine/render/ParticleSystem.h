#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// A particle effect's switches: playing, emitting and the colour new particles start with.
// Emission off keeps the system playing; particles already out live on (not simulated here).
class ParticleSystem final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Playing with emission on.
    bool IsEmitting() const { return playing_ && emissionEnabled_; }

    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

    glm::vec4 StartColor() const { return startColor_; }
    void SetStartColor(glm::vec4 color) { startColor_ = color; }

    // How often Play was called, for tests.
    int PlayCount() const { return playCount_; }

protected:
    void Awake() override;

private:
    bool playOnAwake_ = true;
    bool emissionEnabled_ = true;
    glm::vec4 startColor_ { 1.0f };
    bool playing_ = false;
    int playCount_ = 0;
};

} // namespace engine
