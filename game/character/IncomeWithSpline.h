/*
 * Declares the component that turns progress along a spline into payments, measured once a frame
 * between StartIncome and Stop.
 */
#pragma once

#include "framework/remote/FloatVariable.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/SplineFollower.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Pays money each time the character has covered another `lengthPerMoney` of its path.
class IncomeWithSpline : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    // Call at each step's start, once the follower stands at its starting place.
    void ResetForStep();
    void StartIncome();
    void Stop();
    void Earn();

    // Reads 0 when unset, and then every frame with forward movement pays.
    float LengthPerMoney() const { return lengthPerMoney ? lengthPerMoney->value : 0.0f; }
    float Payment() const;

    engine::Ref<KV::UpgradeItemData> income;
    engine::Ref<KV::FloatVariable> lengthPerMoney;
    engine::Ref<KV::FloatVariable> moneyPerLength;
    engine::Ref<engine::Transform> flyPoint;

private:
    void Measure();
    double LengthTo(double percent) const;

    // Looked up on the same object by Initialize; empty until then.
    engine::Ref<spline::SplineFollower> follower_;
    rx::Disposable moneyEarner_;
    // Length at the last payment, or at the step's start before the first one.
    float lastLength_ = 0.0f;
    float currentLength_ = 0.0f;
    double pathLength_ = 0.0;
};

} // namespace Game
