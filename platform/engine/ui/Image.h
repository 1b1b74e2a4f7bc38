#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

class ComponentRegistry;

// A sprite in a box; drawn as a fill, the fill amount (0..1) is the part shown.
class Image final : public Graphic {
public:
    static void Describe(ComponentRegistry& registry);

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

} // namespace engine
