/*
 * Keeps one counter in step with one currency's balance. Change events are filtered by index, then
 * the new balance is read from the store and either shown at once or counted up by a routine. Both
 * ways share the displayed amount, which can lag behind the real balance while counting.
 */
#include "framework/currencies/CurrencyUI.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/widgets/WholeNumberText.h"
#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/Time.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::CurrencyArgs;

void CurrencyUI::Initialize(const Currency& currency)
{
    Initialize(currency.CurrencyId(), currency.currencyImage, currency.currencySign, currency.currencyAmount);
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::CurrencyEarned, BusCallback::Bind<&CurrencyUI::OnCurrencyChange>(this), true);
    bus.Register(EventTypes::CurrencySpent, BusCallback::Bind<&CurrencyUI::OnCurrencyChange>(this), true);
}

void CurrencyUI::Initialize(
    int id, const std::string& currencyIcon, const std::string& currencySign, float currencyAmount)
{
    currencyIndex_ = id;
    // The sign is stored before SetCurrency because the text it writes already includes it. A
    // non-zero starting amount also pulses, as the shown amount begins at 0.
    if (currencyImage) currencyImage->SetSprite(currencyIcon);
    currencySign_ = currencySign;
    SetCurrency(currencyAmount);
}

void CurrencyUI::OnCurrencyChange(Managers::Events::EventArgs* args)
{
    auto* change = dynamic_cast<CurrencyArgs*>(args);
    if (!change || change->currencyId != currencyIndex_) return;
    // Takes the balance from the store instead of adding the event's amount, so missed or
    // overlapping animations cannot make the display drift. This relies on the store having
    // handled the event first.
    float balance = CurrencyManager::Current().Balance(currencyIndex_);
    if (change->addIncrementally)
        SetCurrencyIncremental(balance);
    else
        SetCurrency(balance);
}

void CurrencyUI::SetCurrency(float nextAmount)
{
    // Compared before the amount is overwritten, so an unchanged value rewrites the text without a
    // pulse.
    if (nextAmount != currencyAmount_) Pulse();
    currencyAmount_ = nextAmount;
    ShowText();
}

void CurrencyUI::SetCurrencyIncremental(float nextAmount)
{
    // Two routines would both write the shown amount, so the old one stops first. The new count
    // starts from whatever is on screen, not from the old target.
    StopRoutine(incrementRoutine_);
    Pulse();
    incrementRoutine_ = StartRoutine(CountUp(nextAmount));
}

// Each frame closes a growing share of the gap; lands after about 0.5 s of game time.
engine::Routine CurrencyUI::CountUp(float nextAmount)
{
    float lerp = 0.0f;
    while (true) {
        // With frames of 0.125 s, counting from 0 to 100 shows 0, 25, 62.5 and 90.625 before
        // rounding, as the share grows by 0.25 each frame. The gap never quite closes this way, so
        // SetCurrency sets the exact value at the end, pulsing again if a gap is left.
        currencyAmount_ += std::clamp(lerp, 0.0f, 1.0f) * (nextAmount - currencyAmount_);
        ShowText();
        lerp += 2.0f * engine::Time().DeltaTime();
        co_await engine::NextFrame {};
        if (lerp >= 1.0f) break;
    }
    SetCurrency(nextAmount);
}

void CurrencyUI::Pulse()
{
    // The running punch is brought to its end first, so that the new one starts from the resting
    // scale and quick changes do not build up.
    punchTween_.Complete();
    engine::Transform* target = punchAnimationParent.Get();
    if (!target) return;
    punchTween_ = tween::PunchScale(*target, glm::vec3(punch), punchDuration, vibrato, 1.0f);
}

void CurrencyUI::ShowText()
{
    if (currencyAmountText) currencyAmountText->SetText(WholeNumberText(currencyAmount_) + currencySign_);
}

void CurrencyUI::OnDestroy()
{
    // Stops the punch from driving a transform after its counter is gone.
    punchTween_.Kill();
}

void CurrencyUI::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<CurrencyUI>("CurrencyUI")
        .Field("currencyAmountText", &CurrencyUI::currencyAmountText)
        .Field("currencyImage", &CurrencyUI::currencyImage)
        .Field("flyCurrencyTargetTransform", &CurrencyUI::flyCurrencyTargetTransform)
        .Field("punch", &CurrencyUI::punch)
        .Field("punchDuration", &CurrencyUI::punchDuration)
        .Field("vibrato", &CurrencyUI::vibrato)
        .Field("punchAnimationParent", &CurrencyUI::punchAnimationParent);
}

} // namespace KV
