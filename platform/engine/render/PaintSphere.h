#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// The brush of mesh painting: what it paints on the meshes it touches is its colour.
class PaintSphere : public Behaviour {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }

    static void Describe(ComponentRegistry& registry);

private:
    glm::vec4 color_ { 1.0f };
};

} // namespace engine
