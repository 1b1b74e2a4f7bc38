#pragma once

#include <glm/vec4.hpp>

namespace KV {

// Values shared by the whole run.
struct DataBase {
    static inline glm::vec4 SprayColor { 1.0f };
    static inline glm::vec4 PainterColor { 1.0f };
    // The highest upgrade price seen in this run (reset when the hub starts); never decreases
    // within it.
    static inline float MaxIncCost = 0.0f;
};

} // namespace KV
