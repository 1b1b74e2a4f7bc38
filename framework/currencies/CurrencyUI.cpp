#include "framework/currencies/CurrencyUI.h"

#include <algorithm>

#include "framework/currencies/CurrencyManager.h"
#include "framework/boot/MainManager.h"
#include "framework/widgets/WholeNumberText.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::CurrencyArgs;

void CurrencyUI::Initialize(const Currency& currency) {
    Initialize(currency.CurrencyId(), currency.currencyImage, currency.currencySign, currency.currencyAmount);
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::CurrencyEarned, BusCallback::Bind<&CurrencyUI::OnCurrencyChange>(this), true);
    bus.Register(EventTypes::CurrencySpent, BusCallback::Bind<&CurrencyUI::OnCurrencyChange>(this), true);
}

void CurrencyUI::Initialize(int id, const std::string& currencyIcon, const std::string& currencySign,
                            float currencyAmount) {
    _currencyIndex = id;
    if (currencyImage) currencyImage->SetSprite(currencyIcon);
    _currencySign = currencySign;
    SetCurrency(currencyAmount);
}

void CurrencyUI::OnCurrencyChange(Managers::Events::EventArgs* args) {
    auto* change = dynamic_cast<CurrencyArgs*>(args);
    if (!change || change->currencyId != _currencyIndex) return;
    float balance = CurrencyManager::Current().Balance(_currencyIndex);
    if (change->addIncrementally) SetCurrencyIncremental(balance);
    else SetCurrency(balance);
}

void CurrencyUI::SetCurrency(float nextAmount) {
    if (nextAmount != _currencyAmount) Pulse();
    _currencyAmount = nextAmount;
    ShowText();
}

void CurrencyUI::SetCurrencyIncremental(float nextAmount) {
    StopRoutine(_incrementRoutine);
    Pulse();
    _incrementRoutine = StartRoutine(CountUp(nextAmount));
}

// Each frame closes a growing share of the gap; lands after about 0.5 s of game time.
engine::Routine CurrencyUI::CountUp(float nextAmount) {
    float lerp = 0.0f;
    while (true) {
        _currencyAmount += std::clamp(lerp, 0.0f, 1.0f) * (nextAmount - _currencyAmount);
        ShowText();
        lerp += 2.0f * engine::Time().DeltaTime();
        co_await engine::NextFrame{};
        if (lerp >= 1.0f) break;
    }
    SetCurrency(nextAmount);
}

void CurrencyUI::Pulse() {
    _punchTween.Complete();
    engine::Transform* target = punchAnimationParent.Get();
    if (!target) return;
    _punchTween = tween::PunchScale(*target, glm::vec3(punch), punchDuration, vibrato, 1.0f);
}

void CurrencyUI::ShowText() {
    if (currencyAmountText) currencyAmountText->SetText(WholeNumberText(_currencyAmount) + _currencySign);
}

void CurrencyUI::OnDestroy() { _punchTween.Kill(); }

} // namespace KV
