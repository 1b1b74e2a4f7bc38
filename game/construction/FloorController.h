/*
 * Declares the floor's step sequence and the state behind it: a position among all steps, a second
 * position among only the shown ones, and the bar range worked out from the latter. The two
 * positions move separately, so neither can stand in for the other.
 */
#pragma once

#include <array>
#include <vector>

#include "base/Connection.h"
#include "base/Event.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "game/construction/FloorStep.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Runs one floor's steps in order, one at a time, saving each completed step and feeding the
// chapter progress bar.
class FloorController : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Shared by all floors; the construction manager deletes it when a floor is completed.
    static constexpr const char* CurrentStepKey = "CurrentStep";

    void Initialize();
    void LoadFloor();
    void LoadFloorCompletely();
    bool StartCurrentStep();
    void OnStepStarted();
    void CompleteStep();
    void FinishStep();
    void NextStep();
    void CompleteFloor();
    void UnregisterEvents();
    void SetupIncrementalControl();
    void DisposeIncrementalControl();
    void UpdateProgress();
    void GetSteps();

    void OnTakeStepReward(KV::Managers::Events::EventArgs* args);
    void OnPointerDown(KV::Managers::Events::EventArgs* args);
    void OnPointerUp(KV::Managers::Events::EventArgs* args);

    FloorStep* CurrentStep() const;
    int CurrentStepIndex() const { return currentStep_; }
    int StepCount() const { return static_cast<int>(steps.size()); }

    base::Event<> OnComplete;
    std::vector<engine::Ref<FloorStep>> steps;

private:
    bool ShownInProgress() const;
    void RaiseStepEvent(EventTypes type);
    void ShowFullStamina();

    // From 0 to StepCount(), where the top value means that every step is done.
    int currentStep_ = 0;
    int progressStepIndex_ = 0;
    // The bar share of one shown step, or 0 when no step is shown.
    float stepPercent_ = 0.0f;
    float progressStart_ = 0.0f;
    float progressEnd_ = 0.0f;
    // Runs UpdateProgress each frame while a shown step is under way; disposed on completion.
    rx::Disposable progressUpdater;
    // The current step's completion, finish and start.
    std::array<base::Connection, 3> stepEvents_;
};

} // namespace Game
