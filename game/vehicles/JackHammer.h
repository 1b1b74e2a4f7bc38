#pragma once

#include <string>

#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Hammers for show: its target settings are scene data no operation reads yet.
class JackHammer : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void StartVehicle() override { }

    std::string targetTag;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::Animator> animator;
};

} // namespace Game
