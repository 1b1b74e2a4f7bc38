/*
 * Starts an endless tween on a material's slider once, when the component starts; after that the
 * tween runs by itself, with no per-frame code here.
 */
#include "framework/effects/BulgeControllerCar.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Tweens.h"

namespace KV::Utility {

void BulgeControllerCar::Start()
{
    if (!mat) return;
    // The lambdas capture this handle, not the component, so none of them reads a member after
    // Start has returned.
    engine::Ref<engine::Material> material = mat;
    material->SetFloat("_Slider", 0.0f);
    tween::To<float>([material] { return material->GetFloat("_Slider"); },
        [material](const float& value) { material->SetFloat("_Slider", value); }, 1.0f, speed)
        .SetLoops(-1)
        .SetAlive([material] { return static_cast<bool>(material); });
}

void BulgeControllerCar::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BulgeControllerCar>("BulgeControllerCar")
        .Field("mat", &BulgeControllerCar::mat)
        .Field("speed", &BulgeControllerCar::speed);
}

} // namespace KV::Utility
