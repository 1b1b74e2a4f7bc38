#include "game/effects/PostProcessEffects.h"

#include "game/level/Bus.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void PostProcessEffects::Initialize() {
    if (staminaEndPP) _defaultY = staminaEndPP->Position().y;
    Bus::RegisterForLevel(EventTypes::OnLowStaminaStart, Bus::BusCallback::Bind<&PostProcessEffects::OnLowStaminaStart>(this));
    Bus::RegisterForLevel(EventTypes::OnLowStaminaEnd, Bus::BusCallback::Bind<&PostProcessEffects::OnLowStaminaEnd>(this));
}

void PostProcessEffects::OnLowStaminaStart(KV::Managers::Events::EventArgs*) { SetVignette(targetY, transitionDuration); }

void PostProcessEffects::OnLowStaminaEnd(KV::Managers::Events::EventArgs*) { SetVignette(_defaultY, transitionDuration); }

void PostProcessEffects::SetVignette(float height, float duration) {
    _moveTween.Kill();
    if (staminaEndPP) _moveTween = tween::MoveY(*staminaEndPP, height, duration);
}

} // namespace Game
