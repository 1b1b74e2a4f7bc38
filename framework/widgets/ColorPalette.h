#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/scenes/DataAsset.h"

namespace KV::Utility {

struct ColorBP {
    glm::vec4 blockColor { 1.0f };
    glm::vec4 TopColor { 1.0f };
    glm::vec4 BottomColor { 1.0f };
};

class ColorPalette : public engine::DataAsset {
public:
    // Authoring: every alpha becomes the number 255.
    void FixColorAlpha();

    std::vector<ColorBP> colors;
};

} // namespace KV::Utility
