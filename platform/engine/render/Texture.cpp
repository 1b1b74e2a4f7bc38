/*
 * Registers the texture asset type, so its width and height can be set from data.
 */
#include "platform/engine/render/Texture.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void Texture::Describe(ComponentRegistry& registry)
{
    registry.AddAsset<Texture>("Texture").Field("width", &Texture::width_).Field("height", &Texture::height_);
}

} // namespace engine
