#pragma once

#include "game/character/SplineCharacter.h"
#include "game/effects/VibrateInterval.h"

namespace Game {

// Drives along its path by itself at a fixed speed.
class AutoMoveCharacter : public SplineCharacter {
public:
    void Initialize(StepArgs* args) override;
    void StartCharacter() override;
    void StopCharacter() override;

    float speed = 3.0f;
    engine::Ref<VibrateInterval> vibrateInterval;
};

} // namespace Game
