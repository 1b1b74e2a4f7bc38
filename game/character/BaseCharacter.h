#pragma once

#include "game/construction/StepArgs.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Object.h"

namespace Game {

// What moves along a step's path.
class BaseCharacter : public engine::Behaviour {
public:
    virtual void Initialize(StepArgs* /*args*/) { }
    virtual void StartCharacter() = 0;
    virtual void StopCharacter() = 0;
    // 0 … 1 along the step's path.
    virtual float GetProgress() const = 0;
    // Where the step's animations act, or nullptr.
    virtual engine::Transform* GetAnimationPoint() = 0;
};

} // namespace Game
