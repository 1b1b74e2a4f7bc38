#pragma once

#include <vector>

#include "platform/engine/objects/Object.h"
#include "platform/engine/render/Renderer.h"
#include "platform/tween/Ease.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A floor of tiles laid by the parquet vehicle: hidden until placed.
class Floor : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Drops the floor into place and grows its tiles; the number of tiles.
    int PlaceFloors();
    // One renderer per tile, in tile order (nullptr for a tile without one).
    std::vector<engine::Renderer*> GetFloorRenderers() const;

    std::vector<engine::Ref<engine::Transform>> floors;
    float fallHeight = 1.0f;
    float duration = 0.3f;
    tween::Ease fallEase = tween::kDefaultEase;
    tween::Ease scaleEase = tween::kDefaultEase;

protected:
    void Awake() override;

private:
    bool placed_ = false;
};

} // namespace Game
