/*
 * Moves one construction step through Initialized, Started, Completed and Finished, each method
 * checking the state before it acts. Initialize obtains the character, and PrepareStep runs the
 * optional start animation before StartStep sets the character going. CompleteStep stops it and
 * runs the optional end animation before FinishStep puts it away. The floor follows through
 * OnStart, OnComplete and OnFinish. LoadStep stands apart: it restores a finished step without
 * touching the state.
 */
#include "game/construction/FloorStep.h"

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolingManager.h"
#include "game/level/Level.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void FloorStep::Initialize()
{
    Step.Init();
    GetObject().SetActive(true);
    // In manual mode the character set in the level data is used; otherwise the pool's character
    // replaces it.
    if (!manuelPlayerMode) TakePooledCharacter();
    SplineCharacter* driver = character.Get();
    if (!driver) {
        engine::Console::Error("FloorStep: the step has no character", this);
        // The state is left unchanged, so on a first Initialize it stays Inactive and PrepareStep
        // and StartStep do nothing.
        return;
    }
    // The arguments must be set by now, which is why derived steps call SetStepArguments before
    // this method.
    driver->Initialize(stepArguments_.get());
    for (StepAnimation* animation : { startAnimation.Get(), endAnimation.Get() })
        if (animation) animation->Initialize(driver->GetAnimationPoint(), driver->Anim());
    state_ = State::Initialized;
}

void FloorStep::TakePooledCharacter()
{
    engine::Object* taken = KV::MainManager::Instance().PoolingManager().GetObjectById(playerId);
    auto* driver = taken ? taken->GetComponent<SplineCharacter>() : nullptr;
    // Assigned even when nothing was taken: the reference is then empty and Initialize reports the
    // missing character.
    character = engine::Ref<SplineCharacter>(driver);
    if (!driver) return;
    taken->GetTransform().SetParent(&GetTransform(), true);
    driver->SetVehicle(vehicle);
    driver->SetSpline(path, startPercent);
}

void FloorStep::PrepareStep()
{
    if (state_ != State::Initialized) return;
    Level* level = Level::Running();
    // Reaching Initialized required a character, so the reference is used here without a test.
    if (camera::VirtualCamera* camera = level ? level->CameraController() : nullptr)
        camera->SetFollow(&character->GetTransform());
    if (!startAnimation) {
        StartStep();
        return;
    }
    // Connected before the animation starts, so that a completion raised during StartAnimation is
    // not missed.
    startAnimationDone_ =
        startAnimation->OnAnimationsCompleted.Connect(base::Event<>::Handler::Bind<&FloorStep::StartStep>(this));
    startAnimation->StartAnimation();
}

void FloorStep::StartStep()
{
    if (state_ != State::Initialized) return;
    // The state changes before the events go out, so a handler that calls StartStep again is
    // turned away.
    state_ = State::Started;
    character->StartCharacter();
    OnStart.Raise();
    if (useSceneEvents) onStart.Invoke();
}

void FloorStep::CompleteStep()
{
    // A trigger entered twice, a second collider, or a call before the start would save the
    // step twice and skip the next one.
    if (state_ != State::Started) return;
    state_ = State::Completed;
    // The floor saves its progress in this raise, before the scene actions run and the character
    // stops.
    OnComplete.Raise();
    if (useSceneEvents) onComplete.Invoke();
    if (SplineCharacter* driver = character.Get()) driver->StopCharacter();
    if (!endAnimation) {
        FinishStep();
        return;
    }
    endAnimationDone_ =
        endAnimation->OnAnimationsCompleted.Connect(base::Event<>::Handler::Bind<&FloorStep::FinishStep>(this));
    endAnimation->StartAnimation();
}

void FloorStep::FinishStep()
{
    if (state_ != State::Completed) return;
    state_ = State::Finished;
    // The character's object is switched off before OnFinish, because that raise can already start
    // the next step and take a character for it.
    if (SplineCharacter* driver = character.Get()) driver->GetObject().SetActive(false);
    OnFinish.Raise();
    if (useSceneEvents) onFinish.Invoke();
}

// Replays the scene actions in their usual order so the scene ends up as if the step had been
// played. The step's own events are not raised, so the floor neither saves nor advances.
void FloorStep::LoadStep()
{
    GetObject().SetActive(!hideStepWhenComplete);
    if (loadOperation) loadOperation->LoadStep();
    if (!useSceneEvents) return;
    onStart.Invoke();
    onComplete.Invoke();
    onFinish.Invoke();
}

void FloorStep::HideStep()
{
    if (hideStepWhenComplete) GetObject().SetActive(false);
}

float FloorStep::Progress() const
{
    // Without a character the progress is 0, so the bar stays at the start of the step's range.
    return character ? character->GetProgress() : 0.0f;
}

void FloorStep::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FloorStep>("FloorStep")
        .Field("Step", &FloorStep::Step)
        .Field("hideStepWhenComplete", &FloorStep::hideStepWhenComplete)
        .Field("manuelPlayerMode", &FloorStep::manuelPlayerMode)
        .Field("playerId", &FloorStep::playerId)
        .Field("vehicle", &FloorStep::vehicle)
        .Field("character", &FloorStep::character)
        .Field("path", &FloorStep::path)
        .Field("startPercent", &FloorStep::startPercent)
        .Field("startAnimation", &FloorStep::startAnimation)
        .Field("endAnimation", &FloorStep::endAnimation)
        .Field("loadOperation", &FloorStep::loadOperation)
        .Field("useSceneEvents", &FloorStep::useSceneEvents)
        .Field("onStart", &FloorStep::onStart)
        .Field("onComplete", &FloorStep::onComplete)
        .Field("onFinish", &FloorStep::onFinish)
        .Method<&FloorStep::CompleteStep>("CompleteStep");
}

} // namespace Game
