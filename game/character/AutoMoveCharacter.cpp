/*
 * Adds a set speed and an optional vibration to the path-following character. Initialize readies
 * the vibration, follower and vehicle; starting and stopping then switch the vibration along with
 * the following.
 */
#include "game/character/AutoMoveCharacter.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void AutoMoveCharacter::Initialize(StepArgs* args)
{
    if (vibrateInterval) vibrateInterval->Initialize();
    // The follower gets the speed only here, so a later change to the field waits for the next
    // Initialize.
    if (follower) follower->SetFollowSpeed(speed);
    if (vehicle) vehicle->Initialize(args);
}

void AutoMoveCharacter::StartCharacter()
{
    if (vehicle) vehicle->StartVehicle();
    SplineCharacter::StartCharacter();
    if (vibrateInterval) vibrateInterval->SetVibrate(true);
}

void AutoMoveCharacter::StopCharacter()
{
    SplineCharacter::StopCharacter();
    if (vibrateInterval) vibrateInterval->UnRegister();
}

void AutoMoveCharacter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<AutoMoveCharacter>("AutoMoveCharacter")
        .Base<SplineCharacter>()
        .Field("speed", &AutoMoveCharacter::speed)
        .Field("vibrateInterval", &AutoMoveCharacter::vibrateInterval);
}

} // namespace Game
