#pragma once

#include <vector>

#include "base/Event.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "game/construction/FloorStep.h"
#include "platform/rx/Disposable.h"

namespace Game {

// Runs one floor's steps in order, one at a time, saving each completed step and feeding the
// chapter progress bar.
class FloorController : public engine::Behaviour {
public:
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
    int CurrentStepIndex() const { return _currentStep; }
    int StepCount() const { return static_cast<int>(steps.size()); }

    base::Event<> OnComplete;
    std::vector<engine::Ref<FloorStep>> steps;

private:
    bool ShownInProgress() const;
    void RaiseStepEvent(EventTypes type);
    void ShowFullStamina();

    int _currentStep = 0;
    int _progressStepIndex = 0;
    float _stepPercent = 0.0f;
    float _progressStart = 0.0f;
    float _progressEnd = 0.0f;
    rx::Disposable progressUpdater;
};

} // namespace Game
