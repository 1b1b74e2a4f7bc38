#pragma once

#include <memory>

#include "base/Connection.h"
#include "base/Event.h"
#include "framework/pools/PoolID.h"
#include "game/character/SplineCharacter.h"
#include "game/construction/FloorStepData.h"
#include "game/construction/StepAnimation.h"
#include "game/construction/StepArgs.h"
#include "game/construction/StepLoadOperation.h"
#include "game/vehicles/ConstructionVehicles.h"
#include "platform/engine/scenes/ActionList.h"
#include "platform/spline/SplinePath.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// One construction step: a character drives a vehicle along the step's path between an
// optional start and end animation, and reports back to its floor.
class FloorStep : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    enum class State { Inactive, Initialized, Started, Completed, Finished };

    virtual void Initialize();
    virtual void PrepareStep();
    virtual void LoadStep();
    virtual void StartStep();
    // Bound to an event of the level data; acts once, and only on a started step.
    virtual void CompleteStep();
    void FinishStep();
    void HideStep();
    float Progress() const;

    State CurrentState() const { return state_; }
    StepArgs* StepArguments() const { return stepArguments_.get(); }

    base::Event<> OnStart;
    base::Event<> OnComplete;
    base::Event<> OnFinish;

    FloorStepData Step;
    bool hideStepWhenComplete = false;
    bool manuelPlayerMode = false;
    KV::PoolID playerId = KV::PoolID::VehiclePlayer;
    ConstructionVehicles vehicle = ConstructionVehicles::None;
    engine::Ref<SplineCharacter> character;
    engine::Ref<spline::SplinePath> path;
    double startPercent = 0.0;
    engine::Ref<StepAnimation> startAnimation;
    engine::Ref<StepAnimation> endAnimation;
    engine::Ref<StepLoadOperation> loadOperation;
    bool useSceneEvents = false;
    engine::ActionList onStart;
    engine::ActionList onComplete;
    engine::ActionList onFinish;

protected:
    // A kind sets its arguments before the base Initialize.
    void SetStepArguments(std::unique_ptr<StepArgs> arguments) { stepArguments_ = std::move(arguments); }

private:
    void TakePooledCharacter();

    std::unique_ptr<StepArgs> stepArguments_;
    State state_ = State::Inactive;
    base::Connection startAnimationDone_;
    base::Connection endAnimationDone_;
};

} // namespace Game
