#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/ui/Image.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A bar drawn as a fill, optionally coloured along a gradient by its fill.
class FillPanel : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    virtual void SetFill(float fillAmount);
    void UpdateColor(float fillAmount);

    engine::Ref<engine::Image> fillImage;
    bool setColorWithGradient = false;
    engine::Gradient gradient;
};

} // namespace KV
