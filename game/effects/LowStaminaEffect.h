/*
 * Links the low-stamina start and end events to particle emission through two handlers and one
 * shared setter.
 */
#pragma once

#include <vector>

#include "framework/events/EventArgs.h"
#include "platform/engine/render/ParticleSystem.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Particles that emit while stamina is low.
class LowStaminaEffect : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The arguments are not read; the event itself is the whole message.
    void OnLowStaminaStart(KV::Managers::Events::EventArgs* args);
    void OnLowStaminaEnd(KV::Managers::Events::EventArgs* args);

    // May contain null entries.
    std::vector<engine::Ref<engine::ParticleSystem>> fx;

protected:
    void Start() override;

private:
    void SetEmission(bool emit);
};

} // namespace Game
