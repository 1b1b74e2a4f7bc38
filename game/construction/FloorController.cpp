/*
 * Takes a floor through its steps and keeps the save, the progress bar and the hold hints in line
 * with them. Initialize restores the saved step index, loads the steps before it and starts the
 * step there. That step's events then drive the rest: OnStart begins progress updates, OnComplete
 * saves, and OnFinish leads to NextStep, either at once or after OnTakeStepReward arrives. When no
 * step can be started, OnComplete tells the construction manager.
 */
#include "game/construction/FloorController.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "game/level/Bus.h"
#include "game/level/ChapterProgressBar.h"
#include "game/level/Hud.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace Game {

using KV::Managers::Events::StepDataArgs;

void FloorController::GetSteps()
{
    steps.clear();
    for (FloorStep* step : GetComponentsInChildren<FloorStep>(true))
        steps.emplace_back(step);
}

FloorStep* FloorController::CurrentStep() const
{
    if (currentStep_ < 0 || currentStep_ >= StepCount()) return nullptr;
    return steps[static_cast<size_t>(currentStep_)].Get();
}

bool FloorController::ShownInProgress() const
{
    FloorStep* step = CurrentStep();
    return step && step->Step.showInProgress;
}

void FloorController::Initialize()
{
    if (steps.empty()) GetSteps();
    // StepCount() itself is allowed and means that all steps are done; StartCurrentStep then
    // returns false and the floor completes below.
    currentStep_ = std::clamp(engine::Prefs().GetInt(CurrentStepKey, 0), 0, StepCount());
    progressStepIndex_ = 0;
    int shown = 0;
    std::vector<const StepData*> records;
    for (int i = 0; i < StepCount(); ++i) {
        FloorStep* step = steps[static_cast<size_t>(i)].Get();
        if (!step) continue;
        records.push_back(&step->Step);
        if (!step->Step.showInProgress) continue;
        ++shown;
        // Counts the shown steps already completed, which can differ from the step index: with
        // step 1 of 5 not shown and a saved index of 3, this gives 2 and stepPercent_ is 0.25.
        if (i < currentStep_) ++progressStepIndex_;
    }
    stepPercent_ = shown == 0 ? 0.0f : 1.0f / static_cast<float>(shown);
    if (ChapterProgressBar* bar = Hud::ChapterProgress()) {
        bar->SetFill(0.0f);
        bar->SetSteps(records, false);
        bar->SetStepsCompleted(progressStepIndex_);
    }
    ShowFullStamina();
    Bus::RegisterForLevel(
        EventTypes::OnTakeStepReward, Bus::BusCallback::Bind<&FloorController::OnTakeStepReward>(this));
    GetObject().SetActive(true);
    LoadFloor();
    if (StartCurrentStep()) return;
    // Every step was saved as completed before the floor itself was.
    OnComplete.Raise();
    UnregisterEvents();
}

void FloorController::LoadFloor()
{
    for (int i = 0; i < currentStep_ && i < StepCount(); ++i)
        if (FloorStep* step = steps[static_cast<size_t>(i)].Get()) step->LoadStep();
}

void FloorController::LoadFloorCompletely()
{
    if (steps.empty()) GetSteps();
    for (const auto& step : steps)
        if (step) step->LoadStep();
}

bool FloorController::StartCurrentStep()
{
    if (currentStep_ >= StepCount()) return false;
    FloorStep* step = CurrentStep();
    if (!step) return false;
    using Handler = base::Event<>::Handler;
    // Assigning the array replaces the previous step's connections. It comes before PrepareStep
    // because a step without a start animation raises OnStart inside that call.
    stepEvents_ = {
        step->OnComplete.Connect(Handler::Bind<&FloorController::CompleteStep>(this)),
        step->OnFinish.Connect(Handler::Bind<&FloorController::FinishStep>(this)),
        step->OnStart.Connect(Handler::Bind<&FloorController::OnStepStarted>(this)),
    };
    step->Initialize();
    step->PrepareStep();
    return true;
}

void FloorController::OnStepStarted()
{
    SetupIncrementalControl();
    // The current step owns one equal slice of the bar: with 4 shown steps and index 1 it covers
    // 0.25 to 0.5, so half of the step's progress fills 0.375.
    progressStart_ = stepPercent_ * static_cast<float>(progressStepIndex_);
    progressEnd_ = stepPercent_ * static_cast<float>(progressStepIndex_ + 1);
    progressUpdater.Dispose();
    if (ShownInProgress()) {
        progressUpdater = rx::EveryUpdate().Subscribe([this] { UpdateProgress(); });
        progressUpdater.EndOnDisable(*this);
    }
    RaiseStepEvent(EventTypes::OnStepStart);
}

void FloorController::UpdateProgress()
{
    FloorStep* step = CurrentStep();
    if (!step) return;
    float p = std::clamp(step->Progress(), 0.0f, 1.0f);
    if (ChapterProgressBar* bar = Hud::ChapterProgress())
        bar->SetFill(progressStart_ + (progressEnd_ - progressStart_) * p);
}

void FloorController::CompleteStep()
{
    DisposeIncrementalControl();
    if (KV::PanelManager* panel = Hud::IncPanel()) panel->Disappear();
    progressUpdater.Dispose();
    // The per-frame updates have just ended, so the bar is brought up to the step's last progress
    // once more.
    if (ShownInProgress()) UpdateProgress();
    Bus::Raise(EventTypes::OnStepComplete);
    Bus::Raise(EventTypes::OnLowStaminaEnd);
    ShowFullStamina();
    // The next index is saved now, although currentStep_ moves only in NextStep. Quitting during
    // the end animation or the reward panel therefore resumes after this step: completing index 2
    // saves 3.
    engine::Prefs().SetInt(CurrentStepKey, currentStep_ + 1);
}

void FloorController::FinishStep()
{
    // Must run before NextStep, since ShownInProgress looks at the step that currentStep_ still
    // points to.
    if (ShownInProgress()) ++progressStepIndex_;
    Bus::Raise(EventTypes::OnLowStaminaEnd);
    ShowFullStamina();
    FloorStep* step = CurrentStep();
    if (!step || !step->Step.haveStepReward) {
        NextStep();
        return;
    }
    // The floor now waits: only OnTakeStepReward moves it on to the next step.
    RaiseStepEvent(EventTypes::OnStepEndedCompletely);
}

void FloorController::OnTakeStepReward(KV::Managers::Events::EventArgs*)
{
    NextStep();
}

void FloorController::NextStep()
{
    // The finished step is hidden while the index still refers to it.
    if (FloorStep* step = CurrentStep()) step->HideStep();
    currentStep_ += 1;
    if (!StartCurrentStep()) CompleteFloor();
}

void FloorController::CompleteFloor()
{
    // The construction manager starts the next floor inside this raise, so that floor is already
    // running when this one removes its own handlers.
    OnComplete.Raise();
    UnregisterEvents();
}

void FloorController::UnregisterEvents()
{
    Bus::Unregister(EventTypes::OnTakeStepReward, Bus::BusCallback::Bind<&FloorController::OnTakeStepReward>(this));
    DisposeIncrementalControl();
}

// Active from a step's start to its completion: pressing hides the panel and releasing shows it
// again.
void FloorController::SetupIncrementalControl()
{
    Bus::RegisterHoldForLevel<&FloorController::OnPointerDown, &FloorController::OnPointerUp>(this);
}

void FloorController::DisposeIncrementalControl()
{
    Bus::UnregisterHold<&FloorController::OnPointerDown, &FloorController::OnPointerUp>(this);
}

void FloorController::OnPointerDown(KV::Managers::Events::EventArgs*)
{
    if (KV::PanelManager* panel = Hud::IncPanel()) panel->Disappear();
}

void FloorController::OnPointerUp(KV::Managers::Events::EventArgs*)
{
    if (KV::PanelManager* panel = Hud::IncPanel()) panel->Appear(nullptr);
}

void FloorController::RaiseStepEvent(EventTypes type)
{
    FloorStep* step = CurrentStep();
    // Listeners get a step number counted from 1. The arguments live on the stack, so a listener
    // must not keep the pointer after the raise.
    StepDataArgs args(currentStep_ + 1, step ? &step->Step : nullptr, step ? step->Step.stepName : std::string(),
        step ? step->Step.showInterstitial : true);
    Bus::Raise(type, &args);
}

void FloorController::ShowFullStamina()
{
    if (KV::FillPanel* bar = Hud::StaminaBar()) bar->SetFill(1.0f);
}

void FloorController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FloorController>("FloorController").Field("steps", &FloorController::steps);
}

} // namespace Game
