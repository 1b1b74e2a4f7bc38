#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/objects/Object.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Parts of a house that a level animation scatters and puts back.
class HouseBreaker : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Every part turned away from its saved rotation by up to `power` degrees on each axis.
    void Break(float power);
    void ToDefault();
    void GetBrokenParts();
    void SaveToDefault();
    static glm::vec3 RandomVector(float a, float b);

    std::vector<engine::Ref<engine::Transform>> brokenParts;
    std::vector<glm::vec3> brokenPartsPosition;
    std::vector<glm::quat> brokenPartsRotation;
};

} // namespace Game
