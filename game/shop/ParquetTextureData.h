#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/Texture.h"

namespace Game {

// One parquet choice of the colour bundles: its tint and its two textures.
struct ParquetTextureData {
    glm::vec4 parquetColor{1.0f};
    engine::Ref<engine::Texture> parquet;
    engine::Ref<engine::Texture> marble;
};

} // namespace Game
