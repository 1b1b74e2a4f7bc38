/*
 * A pair of whole numbers, zero by default, that converts to and from a float vector and adds in
 * place.
 */
#pragma once

#include <glm/vec2.hpp>

namespace KV::Utility {

// Components from a 2D vector are truncated toward zero.
struct KVVector2Int {
    int X = 0;
    int Y = 0;

    KVVector2Int() = default;
    KVVector2Int(int x, int y) : X(x), Y(y) { }
    explicit KVVector2Int(glm::vec2 vector) { SetFromVector2(vector); }

    glm::vec2 GetVector2() const { return { static_cast<float>(X), static_cast<float>(Y) }; }
    void SetFromVector2(glm::vec2 vector)
    {
        // The value must fit an int, since the cast is undefined otherwise; -1.7 becomes -1.
        X = static_cast<int>(vector.x);
        Y = static_cast<int>(vector.y);
    }
    void Add(const KVVector2Int& other)
    {
        X += other.X;
        Y += other.Y;
    }
};

} // namespace KV::Utility
