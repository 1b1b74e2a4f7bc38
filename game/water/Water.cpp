/*
 * Moves the water surface between two local positions and sets its opacity through a material
 * property block. One fill amount drives both, and FillWater takes the renderer itself, so it does
 * not depend on Awake having run.
 */
#include "game/water/Water.h"

#include <algorithm>

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/ShaderProperties.h"

namespace Game {

namespace {

int AlphaId()
{
    static const int id = engine::PropertyToID("_Alpha");
    return id;
}

} // namespace

void Water::TakeRenderer()
{
    if (prepared_) return;
    // Set before the lookup, so an object without a renderer is not searched again.
    prepared_ = true;
    rend_ = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (rend_) rend_->GetPropertyBlock(propertyBlock_);
}

void Water::FillWater(float fillAmount)
{
    TakeRenderer();
    float level = std::clamp(fillAmount, 0.0f, 1.0f);
    GetTransform().SetLocalPosition(minPos + (maxPos - minPos) * level);
    // The curve gets the raw amount and its result is clamped. With the default curve and alpha
    // range, 0.5 gives alpha 0.5.
    float share = std::clamp(alphaCurve.Evaluate(fillAmount), 0.0f, 1.0f);
    propertyBlock_.SetFloat(AlphaId(), minAlpha + (maxAlpha - minAlpha) * share);
    if (rend_) rend_->SetPropertyBlock(propertyBlock_);
}

void Water::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Water>("Water")
        .Field("minPos", &Water::minPos)
        .Field("maxPos", &Water::maxPos)
        .Field("minAlpha", &Water::minAlpha)
        .Field("maxAlpha", &Water::maxAlpha)
        .Field("alphaCurve", &Water::alphaCurve);
}

} // namespace Game
