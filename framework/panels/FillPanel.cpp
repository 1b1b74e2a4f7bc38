#include "framework/panels/FillPanel.h"

namespace KV {

void FillPanel::SetFill(float fillAmount)
{
    if (fillImage) fillImage->SetFillAmount(fillAmount);
    UpdateColor(fillAmount);
}

void FillPanel::UpdateColor(float fillAmount)
{
    if (setColorWithGradient && fillImage) fillImage->SetColor(gradient.Evaluate(fillAmount));
}

} // namespace KV
