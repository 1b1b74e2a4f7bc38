#pragma once

#include "game/character/SplineCharacter.h"
#include "game/effects/VibrateInterval.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Drives along its path by itself at a fixed speed.
class AutoMoveCharacter : public SplineCharacter {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartCharacter() override;
    void StopCharacter() override;

    float speed = 3.0f;
    engine::Ref<VibrateInterval> vibrateInterval;
};

} // namespace Game
