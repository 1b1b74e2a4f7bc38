/*
 * Moves a character by passing its path, start and stop to a spline follower. Without a follower
 * these calls do nothing and progress reads 0.
 */
#include "game/character/SplineCharacter.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void SplineCharacter::SetSpline(engine::Ref<spline::SplinePath> path, double startPercent)
{
    if (!follower) return;
    // The order matters: the follower is rebuilt for the new path before Restart places it at the
    // starting percent. Following is not switched on here; that is left to StartCharacter.
    follower->SetSpline(std::move(path));
    follower->Rebuild();
    follower->Restart(startPercent);
}

void SplineCharacter::StartCharacter()
{
    if (follower) follower->SetFollow(true);
}

void SplineCharacter::StopCharacter()
{
    if (follower) follower->SetFollow(false);
}

float SplineCharacter::GetProgress() const
{
    return follower ? static_cast<float>(follower->Percent()) : 0.0f;
}

engine::Animator* SplineCharacter::Anim() const
{
    return vehicle ? vehicle->anim.Get() : nullptr;
}

void SplineCharacter::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplineCharacter>("SplineCharacter")
        .Field("VehicleId", &SplineCharacter::VehicleId)
        .Field("vehicle", &SplineCharacter::vehicle)
        .Field("follower", &SplineCharacter::follower);
}

} // namespace Game
