#pragma once

#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/objects/Object.h"

namespace KV::Utility {

struct KVMathf {
    // `value` placed between x1 and y1 (clamped), carried over to between x2 and y2.
    static float Remap(float value, float x1, float y1, float x2, float y2);

    // The nearest component; ties keep the earlier one. Throws on an empty list.
    template<class T> static T* FindClosest(glm::vec3 position, const std::vector<T*>& components)
    {
        if (components.empty()) throw std::invalid_argument("KVMathf.FindClosest: the list is empty");
        T* best = components.front();
        float bestDistance = glm::distance(position, best->GetTransform().Position());
        for (size_t i = 1; i < components.size(); ++i) {
            float distance = glm::distance(position, components[i]->GetTransform().Position());
            if (distance < bestDistance) {
                best = components[i];
                bestDistance = distance;
            }
        }
        return best;
    }
};

} // namespace KV::Utility
