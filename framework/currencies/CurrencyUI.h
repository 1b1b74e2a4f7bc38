#pragma once

#include <string>

#include "framework/currencies/Currency.h"
#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One counter on screen: jumps to a balance, or counts up to it in about half a second of
// game time, with a punch of its scale.
class CurrencyUI : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Shows the currency and follows its changes for this level.
    void Initialize(const Currency& currency);
    void Initialize(int id, const std::string& currencyIcon, const std::string& currencySign, float currencyAmount);

    void SetCurrency(float nextAmount);
    void SetCurrencyIncremental(float nextAmount);
    void OnCurrencyChange(Managers::Events::EventArgs* args);

    int CurrencyIndex() const { return currencyIndex_; }
    float ShownAmount() const { return currencyAmount_; }
    engine::Transform* FlyTarget() const { return flyCurrencyTargetTransform.Get(); }
    engine::Image* CurrencyImage() const { return currencyImage.Get(); }

    engine::Ref<engine::Text> currencyAmountText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Transform> flyCurrencyTargetTransform;
    float punch = 0.2f;
    float punchDuration = 0.5f;
    int32_t vibrato = 6;
    engine::Ref<engine::Transform> punchAnimationParent;

protected:
    void OnDestroy() override;

private:
    engine::Routine CountUp(float nextAmount);
    void Pulse();
    void ShowText();

    int32_t currencyIndex_ = 0;
    std::string currencySign_;
    float currencyAmount_ = 0.0f;
    engine::RoutineHandle incrementRoutine_;
    tween::Tween punchTween_;
};

} // namespace KV
