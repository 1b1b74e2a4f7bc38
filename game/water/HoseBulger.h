/*
 * Declares the component that animates a rope through its begin-step event, with speed and shape
 * read from shared float variables. The pump calls change power, and power and time together shape
 * the wave.
 */
#pragma once

#include <glm/glm.hpp>

#include "base/Connection.h"
#include "framework/remote/FloatVariable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/RopeParticles.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Swells the hose rope with bulges that travel from its start while the pump runs.
class HoseBulger : public engine::Behaviour {
public:
    static constexpr float PumpRamp = 0.5f;

    void StartPump();
    void StopPump();
    void SetPower(float value, float duration);

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<KV::FloatVariable> pumpSpeed;
    engine::Ref<KV::FloatVariable> bulgeFrequency;
    engine::Ref<KV::FloatVariable> baseThickness;
    engine::Ref<KV::FloatVariable> bulgeThickness;
    glm::vec4 bulgeColor { 0.0f, 1.0f, 1.0f, 1.0f };
    engine::Ref<engine::RopeParticles> rope;
    // Phase of the wave, which keeps advancing while power is 0.
    float time = 0.0f;
    // Height of the wave; it still ramps after isStarted has flipped.
    float power = 0.0f;
    bool isStarted = false;
    tween::Tween powerTween;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rope_OnBeginStep(engine::RopeParticles& actor, float stepTime);

    // Must be cut on disable, since the handler is bound to this object.
    base::Connection beginStep_;
};

} // namespace Game
