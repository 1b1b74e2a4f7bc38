/*
 * Pays the player for distance driven along a spline. Initialize finds the follower, ResetForStep
 * sets the length to measure from, and StartIncome compares the length reached with it each frame
 * until Stop. The reset belongs before the start, or the first comparison uses the previous step's
 * length.
 */
#include "game/character/IncomeWithSpline.h"

#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/rx/Observable.h"

namespace Game {

void IncomeWithSpline::Initialize()
{
    follower_ = engine::Ref<spline::SplineFollower>(GetComponent<spline::SplineFollower>());
}

double IncomeWithSpline::LengthTo(double percent) const
{
    const spline::SplinePath* path = follower_ ? follower_->Spline().Get() : nullptr;
    // Without a follower or a path the length is 0, so nothing is ever paid.
    return path ? path->GetPath().Length(0.0, percent) : 0.0;
}

void IncomeWithSpline::ResetForStep()
{
    pathLength_ = LengthTo(1.0);
    // Measured from where the character starts: path it never drove pays nothing.
    lastLength_ = static_cast<float>(LengthTo(follower_ ? follower_->Percent() : 0.0));
    currentLength_ = lastLength_;
}

void IncomeWithSpline::StartIncome()
{
    // Ends a measurement already running, so that a second start does not leave two.
    moneyEarner_.Dispose();
    moneyEarner_ = rx::EveryUpdate().Subscribe([this] { Measure(); });
    moneyEarner_.EndOnDisable(*this);
}

void IncomeWithSpline::Measure()
{
    if (!follower_) return;
    auto length = static_cast<float>(LengthTo(follower_->Percent()));
    // With 5 per payment and the last one at 10, reaching 14 pays nothing. Reaching 23 pays once,
    // and the next payment is due at 28.
    currentLength_ = length;
    // Standing still never pays, whatever the tunable says.
    if (length <= lastLength_ || length - lastLength_ < LengthPerMoney()) return;
    // One payment a frame; what lies beyond one length is not carried over.
    lastLength_ = length;
    Earn();
}

void IncomeWithSpline::Stop()
{
    moneyEarner_.Dispose();
}

float IncomeWithSpline::Payment() const
{
    // If either factor is unset, the payment is 0.
    return (income ? income->value : 0.0f) * (moneyPerLength ? moneyPerLength->value : 0.0f);
}

void IncomeWithSpline::Earn()
{
    // Without a fly point the money starts from the character itself.
    glm::vec3 from = flyPoint ? flyPoint->Position() : GetTransform().Position();
    KV::MainManager::Instance().CurrencyDropManager().FlyCurrency(from, Payment(), 0);
}

void IncomeWithSpline::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<IncomeWithSpline>("IncomeWithSpline")
        .Field("income", &IncomeWithSpline::income)
        .Field("lengthPerMoney", &IncomeWithSpline::lengthPerMoney)
        .Field("moneyPerLength", &IncomeWithSpline::moneyPerLength)
        .Field("flyPoint", &IncomeWithSpline::flyPoint);
}

} // namespace Game
