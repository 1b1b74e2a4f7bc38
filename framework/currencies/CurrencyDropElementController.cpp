/*
 * Turns on the entry whose index equals the enum value and turns off the others, so Diamond (1)
 * shows entry 1 and hides 0 and 2. Empty entries are skipped, and a value past the end hides all.
 */
#include "framework/currencies/CurrencyDropElementController.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void CurrencyDropElementController::SetCurrencyDropElement(CurrencyDropElement currencyDropElement)
{
    auto chosen = static_cast<size_t>(currencyDropElement);
    for (size_t i = 0; i < dropElements.size(); ++i)
        if (engine::Object* look = dropElements[i].Get()) look->SetActive(i == chosen);
}

void CurrencyDropElementController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CurrencyDropElementController>("CurrencyDropElementController")
        .Field("dropElements", &CurrencyDropElementController::dropElements);
}

} // namespace KV
