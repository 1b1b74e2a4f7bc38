/*
 * Declares a vehicle whose settings choose the tag to strike and the sounds to play, and whose
 * private state is one trigger subscription and the time from which the next sound may play.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/audio/AudioID.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Knocks the pieces of a wall it touches loose, so they fall.
class Destroyer : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void StartVehicle() override;
    void StopVehicle() override;
    void SetupTrigger();
    void PlaySfx();

    std::string targetTag;
    engine::Ref<engine::Collider> myCollider;
    bool playRollerAnimation = false;
    std::vector<KV::AudioID> destroySounds;
    // Least game time between two sounds, however many pieces are hit meanwhile.
    float soundRate = 0.2f;
    engine::Ref<VibrateInterval> vibrate;

private:
    void Hit(engine::Collider& piece);

    rx::Disposable triggerEnterDisposable_;
    // Starts at zero so that the first hit can sound.
    double nextSfxTime_ = 0.0;
};

} // namespace Game
