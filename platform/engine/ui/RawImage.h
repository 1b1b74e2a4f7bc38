#pragma once

#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class ComponentRegistry;

// A texture in a box, such as a render texture a video plays into.
class RawImage final : public Graphic {
public:
    static void Describe(ComponentRegistry& registry);

    Texture* GetTexture() const { return texture_.Get(); }
    void SetTexture(Texture* texture) { texture_ = Ref<Texture>(texture); }

private:
    Ref<Texture> texture_;
};

} // namespace engine
