/*
 * Registers the raw image with its texture reference, on top of the fields of Graphic.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void RawImage::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture_);
}

} // namespace engine
