#include "game/effects/PostProcessEffects.h"

#include "game/level/Bus.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void PostProcessEffects::Initialize()
{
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
    moveTween_.Kill();
    if (staminaEndPP) moveTween_ = tween::MoveY(*staminaEndPP, height, duration);
}

} // namespace Game
