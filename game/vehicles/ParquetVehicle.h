/*
 * Declares the parquet-carrying vehicle. Its private state is the rest position of the stack
 * point, the trigger subscription and the list of pieces, of which other code sees only the count.
 */
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "framework/audio/AudioID.h"
#include "framework/pools/PoolID.h"
#include "game/vehicles/ConstructionVehicle.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Material.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Carries one parquet piece per floor tile and lays them on the floors it passes.
class ParquetVehicle : public ConstructionVehicle {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(StepArgs* args) override;
    void StartVehicle() override;
    void StopVehicle() override;
    void SetParquets(const std::vector<engine::Ref<engine::Material>>& materials);

    // Counts list entries, so a piece whose reference has gone null is included until Lay removes
    // it.
    size_t StackCount() const { return parquets_.size(); }

    engine::Ref<engine::Collider> parquetTrigger;
    engine::Ref<engine::ParticleSystem> vfx;
    KV::PoolID parquetId = KV::PoolID::ParquetStack;
    engine::Ref<engine::Transform> stackPoint;
    // Both the spacing between pieces and the distance the stack sinks for each piece laid;
    // changing it with pieces on the stack would put the two out of step.
    float stackOffset = 0.05f;
    engine::Ref<VibrateInterval> vibrate;
    KV::AudioID parquetSound = KV::AudioID::ParquetPlace;

private:
    void Lay(engine::Collider& other);

    // Tells whether stackPointPos_ holds a real position yet.
    bool initialized_ = false;
    glm::vec3 stackPointPos_ { 0.0f };
    rx::Disposable parquetPlacer_;
    // Bottom first.
    std::vector<engine::Ref<engine::Transform>> parquets_;
};

} // namespace Game
