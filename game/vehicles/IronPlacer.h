/*
 * Declares the bar-carrying vehicle: the trigger and tag decide what counts as a hit, the pool id,
 * stack point and offset decide how the stack is built, and stacks records the bars carried.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/audio/AudioID.h"
#include "framework/pools/PoolID.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Carries a stack of iron bars and lays one on every hidden bar it passes.
class IronPlacer : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;
    // Adds bars on top of the list but places them from the stack point upwards, so it expects an
    // empty stack.
    void SetStackCount(int ironBarCount);
    void RemoveIronFromStack();

    engine::Ref<engine::Collider> trigger;
    std::string ironTag;
    KV::PoolID ironBarStackID = KV::PoolID::IronBarStack;
    engine::Ref<engine::Transform> stackPoint;
    // Step from one bar to the next, in the local space of stackPoint.
    glm::vec3 stackOffset { 0.0f, 0.1f, 0.0f };
    KV::AudioID ironPlaceSound = KV::AudioID::IronbarPlacement;
    // Bottom first.
    std::vector<engine::Ref<engine::Object>> stacks;

private:
    void ReleaseStack();

    rx::Disposable ironTrigger_;
};

} // namespace Game
