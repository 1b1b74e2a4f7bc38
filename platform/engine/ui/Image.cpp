/*
 * Keeps amounts given to SetFillAmount within 0..1, so 1.2 becomes 1, and registers the image's
 * fields on top of Graphic's.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount)
{
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("fillAmount", &Image::fillAmount_);
}

} // namespace engine
