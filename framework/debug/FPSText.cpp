#include "framework/debug/FPSText.h"

#include <cmath>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void FPSText::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FPSText>("FPSText").Field("fpsText", &FPSText::fpsText);
}

void FPSText::Update()
{
    deltaTime += (engine::Time().DeltaTime() - deltaTime) * 0.1f;
    // Before the first frame with time the rate is unknown: the text keeps what it shows.
    if (!fpsText || deltaTime <= 0.0f) return;
    fpsText->SetText(std::to_string(static_cast<long long>(std::ceil(1.0f / deltaTime))));
}

} // namespace KV
