/*
 * Switches between the coin's looks and carries two public tween handles, which are not among the
 * fields registered in Describe.
 */
#pragma once

#include <vector>

#include "framework/currencies/CurrencyDropElement.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// On the pooled 3D coin: one child per look.
class CurrencyDropElementController : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetCurrencyDropElement(CurrencyDropElement currencyDropElement);

    // The order must follow CurrencyDropElement: Dollar, Diamond, Coin.
    std::vector<engine::Ref<engine::Object>> dropElements;
    tween::Tween scaleTween;
    tween::Tween jumpTween;
};

} // namespace KV
