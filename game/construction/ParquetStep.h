#pragma once

#include <vector>

#include "game/construction/FloorStep.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class ParquetStep : public FloorStep {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    // The material of every tile of every floor below the step, in order.
    void GetParquets();

    std::vector<engine::Ref<engine::Material>> parquetMaterials;
};

} // namespace Game
