/*
 * Slides the low-stamina vignette between two heights. Initialize stores the resting height and
 * registers for both stamina events; the handlers then pass the target or the resting height to
 * SetVignette.
 */
#include "game/effects/PostProcessEffects.h"

#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void PostProcessEffects::Initialize()
{
    // The current height becomes the one to return to, so this has to run while the vignette is at
    // rest.
    if (staminaEndPP) defaultY_ = staminaEndPP->Position().y;
    Bus::RegisterForLevel(
        EventTypes::OnLowStaminaStart, Bus::BusCallback::Bind<&PostProcessEffects::OnLowStaminaStart>(this));
    Bus::RegisterForLevel(
        EventTypes::OnLowStaminaEnd, Bus::BusCallback::Bind<&PostProcessEffects::OnLowStaminaEnd>(this));
}

void PostProcessEffects::OnLowStaminaStart(KV::Managers::Events::EventArgs*)
{
    SetVignette(targetY, transitionDuration);
}

void PostProcessEffects::OnLowStaminaEnd(KV::Managers::Events::EventArgs*)
{
    SetVignette(defaultY_, transitionDuration);
}

void PostProcessEffects::SetVignette(float height, float duration)
{
    // Stamina can recover before the move is over; ending the old tween keeps two from pulling in
    // opposite directions.
    moveTween_.Kill();
    if (staminaEndPP) moveTween_ = tween::MoveY(*staminaEndPP, height, duration);
}

void PostProcessEffects::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PostProcessEffects>("PostProcessEffects")
        .Field("staminaEndPP", &PostProcessEffects::staminaEndPP)
        .Field("transitionDuration", &PostProcessEffects::transitionDuration)
        .Field("targetY", &PostProcessEffects::targetY);
}

} // namespace Game
