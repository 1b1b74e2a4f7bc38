/*
 * The data behind the colour cycling: a list of entries, each pairing a block colour with the two
 * background colours that go with it.
 */
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

struct ColorBP {
    static void Describe(engine::ComponentRegistry& registry);

    // The single 1.0 fills all four components, alpha included.
    glm::vec4 blockColor { 1.0f };
    glm::vec4 TopColor { 1.0f };
    glm::vec4 BottomColor { 1.0f };
};

class ColorPalette : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Authoring: every alpha becomes the number 255.
    void FixColorAlpha();

    // ColorController copies and shuffles this list, so its order doesn't set the order of play.
    std::vector<ColorBP> colors;
};

} // namespace KV::Utility
