/*
 * Declares the camera mover, which asks the city for its current pin and glides its target there.
 */
#pragma once

#include "framework/boot/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class CityController;

// Moves the menu's camera rig over the city's current level pin.
class MenuCamera : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The city's indices start at 0 and hold the saved progress only once
    // CityController::Initialize has run.
    void Initialize() override { FocusCurrentLevel(); }
    void FocusCurrentLevel();

    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<CityController> city;
    // Seconds for a move, whatever its distance.
    float moveCameraTime = 0.5f;
    tween::Ease moveCameraEase = tween::Ease::OutQuad;

private:
    tween::Tween _locationTween;
};

} // namespace Game
