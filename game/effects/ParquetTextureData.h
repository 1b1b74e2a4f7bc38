#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A colour bundle's floor: the parquet's colour and texture, and the marble's texture.
class ParquetTextureData : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    glm::vec4 parquetColor { 1.0f };
    engine::Ref<engine::Texture> parquet;
    engine::Ref<engine::Texture> marble;
};

} // namespace Game
