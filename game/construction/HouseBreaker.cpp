/*
 * Tilts the parts of a house at random and returns them to a saved pose. Three lists matched by
 * index hold the parts, positions and rotations, so GetBrokenParts has to run before
 * SaveToDefault, and the pose must be saved again whenever the parts change. Break and ToDefault
 * then work from that pose.
 */
#include "game/construction/HouseBreaker.h"

#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/FieldCodec.h"

namespace Game {

void HouseBreaker::Break(float power)
{
    // Stops at the shorter list, so parts without a saved rotation are left alone.
    size_t count = std::min(brokenParts.size(), brokenPartsRotation.size());
    for (size_t i = 0; i < count; ++i) {
        if (!brokenParts[i]) continue;
        // glm gives radians, while power is in degrees. The offset is added to the saved rotation,
        // not the present one, so repeated breaks do not build up: a saved 30 with power 10 lands
        // between 20 and 40.
        glm::vec3 saved = glm::degrees(glm::eulerAngles(brokenPartsRotation[i]));
        brokenParts[i]->SetLocalRotation(engine::RotationFromEuler(saved + RandomVector(-power, power)));
    }
}

void HouseBreaker::ToDefault()
{
    size_t count = std::min({ brokenParts.size(), brokenPartsPosition.size(), brokenPartsRotation.size() });
    for (size_t i = 0; i < count; ++i) {
        if (!brokenParts[i]) continue;
        brokenParts[i]->SetLocalPosition(brokenPartsPosition[i]);
        brokenParts[i]->SetLocalRotation(brokenPartsRotation[i]);
    }
}

void HouseBreaker::GetBrokenParts()
{
    brokenParts.clear();
    // The search also returns this object's own transform, which must not be moved as a part.
    for (engine::Transform* part : GetComponentsInChildren<engine::Transform>(true))
        if (part != &GetTransform()) brokenParts.emplace_back(part);
}

void HouseBreaker::SaveToDefault()
{
    brokenPartsPosition.clear();
    brokenPartsRotation.clear();
    for (const auto& part : brokenParts) {
        // An empty part still gets an entry, which keeps the later indices matched.
        brokenPartsPosition.push_back(part ? part->LocalPosition() : glm::vec3(0.0f));
        brokenPartsRotation.push_back(part ? part->LocalRotation() : glm::quat(1, 0, 0, 0));
    }
}

glm::vec3 HouseBreaker::RandomVector(float a, float b)
{
    base::Random& random = engine::Random();
    float x = random.Range(a, b);
    float y = random.Range(a, b);
    float z = random.Range(a, b);
    return { x, y, z };
}

void HouseBreaker::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HouseBreaker>("HouseBreaker")
        .Field("brokenParts", &HouseBreaker::brokenParts)
        .Field("brokenPartsPosition", &HouseBreaker::brokenPartsPosition)
        .Field("brokenPartsRotation", &HouseBreaker::brokenPartsRotation)
        .Method<&HouseBreaker::Break>("Break")
        .Method<&HouseBreaker::ToDefault>("ToDefault");
}

} // namespace Game
