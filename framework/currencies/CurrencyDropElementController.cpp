#include "framework/currencies/CurrencyDropElementController.h"

namespace KV {

void CurrencyDropElementController::SetCurrencyDropElement(CurrencyDropElement currencyDropElement)
{
    auto chosen = static_cast<size_t>(currencyDropElement);
    for (size_t i = 0; i < dropElements.size(); ++i)
        if (engine::Object* look = dropElements[i].Get()) look->SetActive(i == chosen);
}

} // namespace KV
