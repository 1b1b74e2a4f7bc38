#pragma once

#include <glm/vec3.hpp>

#include "framework/currencies/CurrencyDropElement.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class CurrencyUI;

// Money shown travelling to its counter before it is credited: the currency is earned only
// when the icon has arrived or the text has grown. The screen effects need a loaded level.
class CurrencyDropManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // A coin pops up, jumps to a random spot within 1.5 units around `startPosition` on the
    // ground, waits `currencyEndDelay` and hands over to the icon or the text.
    void CurrencyDropElement(KV::CurrencyDropElement currencyDropElement, glm::vec3 startPosition, float targetScale,
        float increasingAmount, int currencyElementId, bool flyCurrency, float currencyEndDelay, float jumpPower,
        float jumpTime);
    void CurrencyDropElement(KV::CurrencyDropElement currencyDropElement, glm::vec3 startPosition,
        glm::vec3 endPosition, float targetScale, float increasingAmount, int currencyElementId, bool flyCurrency,
        float currencyEndDelay, float jumpPower, float jumpTime);
    // An icon flies from the screen point of `flyPosition` into the counter, then credits.
    void FlyCurrency(glm::vec3 flyPosition, float increasingAmount, int currencyElementId);
    // A "+N" text grows under the counter, credits, then shrinks away.
    void CurrencyText(glm::vec3 position, float increasingAmount, int currencyElementId, float targetScale);

private:
    void DropTo(KV::CurrencyDropElement look, glm::vec3 startPosition, glm::vec3 endPosition, float increasingAmount,
        int currencyElementId, bool flyCurrency, float currencyEndDelay, float jumpPower, float jumpTime);
};

} // namespace KV
