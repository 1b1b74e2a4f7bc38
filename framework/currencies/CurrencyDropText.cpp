/*
 * Registers the label component and its text reference under the names by which the engine knows
 * them.
 */
#include "framework/currencies/CurrencyDropText.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void CurrencyDropText::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CurrencyDropText>("CurrencyDropText").Field("TargetText", &CurrencyDropText::TargetText);
}

} // namespace KV
