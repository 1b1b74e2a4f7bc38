/*
 * Declares the base of the level's pickups and two variants, which differ in what their OnCollect
 * grants once the shared effects have played.
 */
#pragma once

#include <string>

#include "framework/audio/AudioID.h"
#include "framework/input/InteractiveTrigger.h"
#include "framework/pools/PoolID.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class PlayerDataController;

// A collectable on the level's path: used once by the first collider on its layers.
class Powerup : public KV::InteractiveTrigger {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Interact(engine::Collider& other) override;
    // An override should call this version, which plays the effects and switches the object off;
    // otherwise the pickup stays in the level.
    virtual void OnCollect();

    bool haveVfx = false;
    // Read only while haveVfx is set, as collectSound is only with haveSound.
    KV::PoolID collectVfx {};
    bool haveHaptic = false;
    bool haveSound = false;
    KV::AudioID collectSound {};
    // Handed to the trigger in Start, so it has to be set before then.
    KV::LayerMask targetLayers = 0;

protected:
    void Start() override;
    static PlayerDataController* PlayerData();
};

class SpeedUpCollectable : public Powerup {
public:
    static void Describe(engine::ComponentRegistry& registry);
    void OnCollect() override;

    float multiplier = 1.0f;
    float lifeTime = 5.0f;
    std::string speedUpKey = "SpeedPowerUp";
};

class StaminaCollectable : public Powerup {
public:
    static void Describe(engine::ComponentRegistry& registry);
    void OnCollect() override;

    float lifeTime = 5.0f;
    std::string staminaKey = "StaminaPowerUp";
};

} // namespace Game
