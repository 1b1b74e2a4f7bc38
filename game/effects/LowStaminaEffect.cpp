/*
 * Switches a list of particle systems on and off with the level's low-stamina events. Start only
 * registers the handlers, so until the first event each system emits as the scene set it.
 */
#include "game/effects/LowStaminaEffect.h"

#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void LowStaminaEffect::Start()
{
    Bus::RegisterForLevel(
        EventTypes::OnLowStaminaStart, Bus::BusCallback::Bind<&LowStaminaEffect::OnLowStaminaStart>(this));
    Bus::RegisterForLevel(
        EventTypes::OnLowStaminaEnd, Bus::BusCallback::Bind<&LowStaminaEffect::OnLowStaminaEnd>(this));
}

void LowStaminaEffect::OnLowStaminaStart(KV::Managers::Events::EventArgs*)
{
    SetEmission(true);
}

void LowStaminaEffect::OnLowStaminaEnd(KV::Managers::Events::EventArgs*)
{
    SetEmission(false);
}

void LowStaminaEffect::SetEmission(bool emit)
{
    // Only emission is switched, the objects themselves are left as they are; null entries are
    // skipped.
    for (const auto& system : fx)
        if (system) system->SetEmissionEnabled(emit);
}

void LowStaminaEffect::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<LowStaminaEffect>("LowStaminaEffect").Field("fx", &LowStaminaEffect::fx);
}

} // namespace Game
