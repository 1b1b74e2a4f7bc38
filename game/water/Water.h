#pragma once

#include <glm/glm.hpp>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A pool's water surface: it rises and grows opaque with the fill amount.
class Water : public engine::Behaviour {
public:
    void FillWater(float fillAmount);

    static void Describe(engine::ComponentRegistry& registry);

    glm::vec3 minPos { 0.0f };
    glm::vec3 maxPos { 0.0f };
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Awake() override { TakeRenderer(); }

private:
    // Also before the first activation: a restored pool may be filled while still hidden.
    void TakeRenderer();

    bool prepared_ = false;
    engine::Ref<engine::Renderer> rend_;
    engine::MaterialPropertyBlock propertyBlock_;
};

} // namespace Game
