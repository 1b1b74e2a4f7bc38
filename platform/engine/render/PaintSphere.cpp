/*
 * Makes the brush colour settable from component data as "color".
 */
#include "platform/engine/render/PaintSphere.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void PaintSphere::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<PaintSphere>("PaintSphere").Field("color", &PaintSphere::color_);
}

} // namespace engine
