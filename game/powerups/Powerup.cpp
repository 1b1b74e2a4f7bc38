/*
 * Handles the pickups of a level. The trigger's Interact leads to the virtual OnCollect, whose
 * base version plays the chosen effects and switches the object off. The speed and stamina
 * versions run the base first and then pass their values to the player data of the running level.
 */
#include "game/powerups/Powerup.h"

#include "framework/audio/AudioManager.h"
#include "framework/boot/MainManager.h"
#include "framework/effects/HapticControllerKV.h"
#include "framework/pools/PoolingManager.h"
#include "game/character/PlayerDataController.h"
#include "game/level/Level.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void Powerup::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Powerup>("Powerup")
        .Base<KV::InteractiveTrigger>()
        .Field("haveVfx", &Powerup::haveVfx)
        .Field("collectVfx", &Powerup::collectVfx)
        .Field("haveHaptic", &Powerup::haveHaptic)
        .Field("haveSound", &Powerup::haveSound)
        .Field("collectSound", &Powerup::collectSound)
        .Field("targetLayers", &Powerup::targetLayers);
}

void SpeedUpCollectable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SpeedUpCollectable>("SpeedUpCollectable")
        .Base<Powerup>()
        .Field("multiplier", &SpeedUpCollectable::multiplier)
        .Field("lifeTime", &SpeedUpCollectable::lifeTime)
        .Field("speedUpKey", &SpeedUpCollectable::speedUpKey);
}

void StaminaCollectable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StaminaCollectable>("StaminaCollectable")
        .Base<Powerup>()
        .Field("lifeTime", &StaminaCollectable::lifeTime)
        .Field("staminaKey", &StaminaCollectable::staminaKey);
}

void Powerup::Start()
{
    Setup(targetLayers);
}

void Powerup::Interact(engine::Collider&)
{
    OnCollect();
}

// Looked up anew at each pickup; nullptr outside a level, and also until the level has been given
// its player data.
PlayerDataController* Powerup::PlayerData()
{
    Level* level = Level::Running();
    return level ? level->PlayerData() : nullptr;
}

void Powerup::OnCollect()
{
    KV::MainManager& hub = KV::MainManager::Instance();
    // The effect is taken from the pool and placed here, as this object itself is switched off
    // below. A missing pool or audio manager only skips its own effect.
    if (haveVfx && hub.HasPoolingManager()) hub.PoolingManager().GetObjectById(collectVfx, GetTransform().Position());
    if (haveHaptic) KV::HapticControllerKV::Instance().Vibrate(engine::HapticPreset::LightImpact);
    if (haveSound && hub.HasAudioManager()) hub.AudioManager().PlayAudio(collectSound);
    // Switched off rather than destroyed, so an override can still read its own fields after the
    // base call.
    GetObject().SetActive(false);
}

void SpeedUpCollectable::OnCollect()
{
    Powerup::OnCollect();
    if (PlayerDataController* data = PlayerData()) data->AddSpeedMultiplier(speedUpKey, multiplier, lifeTime);
}

void StaminaCollectable::OnCollect()
{
    Powerup::OnCollect();
    // With no player data the pickup is used up all the same, and nothing is granted.
    if (PlayerDataController* data = PlayerData()) data->AddStamina(staminaKey, lifeTime);
}

} // namespace Game
