#include "game/character/IncomeWithSpline.h"

#include "framework/currencies/CurrencyDropManager.h"
#include "framework/boot/MainManager.h"
#include "platform/rx/Observable.h"

namespace Game {

void IncomeWithSpline::Initialize() { _follower = engine::Ref<spline::SplineFollower>(GetComponent<spline::SplineFollower>()); }

double IncomeWithSpline::LengthTo(double percent) const {
    const spline::SplinePath* path = _follower ? _follower->Spline().Get() : nullptr;
    return path ? path->GetPath().Length(0.0, percent) : 0.0;
}

void IncomeWithSpline::ResetForStep() {
    _pathLength = LengthTo(1.0);
    // Measured from where the character starts: path it never drove pays nothing.
    _lastLength = static_cast<float>(LengthTo(_follower ? _follower->Percent() : 0.0));
    _currentLength = _lastLength;
}

void IncomeWithSpline::StartIncome() {
    _moneyEarner.Dispose();
    _moneyEarner = rx::EveryUpdate().Subscribe([this] { Measure(); });
    _moneyEarner.EndOnDisable(*this);
}

void IncomeWithSpline::Measure() {
    if (!_follower) return;
    auto length = static_cast<float>(LengthTo(_follower->Percent()));
    _currentLength = length;
    // Standing still never pays, whatever the tunable says.
    if (length <= _lastLength || length - _lastLength < LengthPerMoney()) return;
    // One payment a frame; what lies beyond one length is not carried over.
    _lastLength = length;
    Earn();
}

void IncomeWithSpline::Stop() { _moneyEarner.Dispose(); }

float IncomeWithSpline::Payment() const {
    return (income ? income->value : 0.0f) * (moneyPerLength ? moneyPerLength->value : 0.0f);
}

void IncomeWithSpline::Earn() {
    glm::vec3 from = flyPoint ? flyPoint->Position() : GetTransform().Position();
    KV::MainManager::Instance().CurrencyDropManager().FlyCurrency(from, Payment(), 0);
}

} // namespace Game
