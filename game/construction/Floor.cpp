/*
 * Hides a floor's tiles until PlaceFloors drops the whole floor from a height while each tile
 * grows from nothing to its own size. The placed_ flag links the two: once placing has begun, a
 * later Awake leaves the tiles visible.
 */
#include "game/construction/Floor.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void Floor::Awake()
{
    // Placed by a restore before it was first active: it stays placed.
    if (placed_) return;
    for (const auto& tile : floors)
        if (tile) tile->GetObject().SetActive(false);
}

int Floor::PlaceFloors()
{
    placed_ = true;
    engine::Transform& self = GetTransform();
    glm::vec3 resting = self.LocalPosition();
    // The floor starts raised and falls back to its resting height: with y at 2 and fallHeight at
    // 1 it moves from 3 to 2.
    self.SetLocalPosition({ resting.x, resting.y + fallHeight, resting.z });
    tween::LocalMoveY(self, resting.y, duration).SetEase(fallEase);
    for (const auto& tile : floors) {
        if (!tile) continue;
        // The size must be read before the scale is zeroed, since it is the target of the growth.
        glm::vec3 size = tile->LocalScale();
        tile->SetLocalScale(glm::vec3(0.0f));
        tile->GetObject().SetActive(true);
        tween::Scale(*tile, size, duration).SetEase(scaleEase);
    }
    return static_cast<int>(floors.size());
}

std::vector<engine::Renderer*> Floor::GetFloorRenderers() const
{
    std::vector<engine::Renderer*> renderers;
    for (const auto& tile : floors)
        renderers.push_back(tile ? tile->GetComponent<engine::Renderer>() : nullptr);
    return renderers;
}

void Floor::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Floor>("Floor")
        .Field("floors", &Floor::floors)
        .Field("fallHeight", &Floor::fallHeight)
        .Field("duration", &Floor::duration)
        .Field("fallEase", &Floor::fallEase)
        .Field("scaleEase", &Floor::scaleEase);
}

} // namespace Game
