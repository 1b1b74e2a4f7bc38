/*
 * Sets a bar's fill and, if the gradient option is on, tints the image with the gradient's colour
 * at that same amount.
 */
#include "framework/panels/FillPanel.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void FillPanel::SetFill(float fillAmount)
{
    if (fillImage) fillImage->SetFillAmount(fillAmount);
    UpdateColor(fillAmount);
}

// Can also be called alone, to recolour the image without moving its fill.
void FillPanel::UpdateColor(float fillAmount)
{
    if (setColorWithGradient && fillImage) fillImage->SetColor(gradient.Evaluate(fillAmount));
}

void FillPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FillPanel>("FillPanel")
        .Field("fillImage", &FillPanel::fillImage)
        .Field("setColorWithGradient", &FillPanel::setColorWithGradient)
        .Field("gradient", &FillPanel::gradient)
        .Method<&FillPanel::SetFill>("SetFill");
}

} // namespace KV
