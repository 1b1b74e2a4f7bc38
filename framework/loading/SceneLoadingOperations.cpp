/*
 * Runs a scene load or unload as one step of a sequence: the subclass's Begin starts the engine
 * operation and the shared routine polls it until it is done.
 */
#include "framework/loading/SceneLoadingOperations.h"

#include "platform/engine/loop/Routine.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV {

engine::Routine SceneStepOperation::StartOperation()
{
    engine::SceneOperation task = Begin();
    while (!task.IsDone()) {
        Report(task.Progress());
        co_await engine::NextFrame {};
    }
    if (task.Failed()) {
        Fail("the scene '" + scene_ + "' could not be " + Outcome());
        co_return;
    }
    Report(1.0f);
    // Without an end action the step ends at once; after one has run successfully, the next step
    // waits a frame.
    if (!OnOperationEnd) co_return;
    if (!RunOperationEnd()) co_return;
    co_await engine::NextFrame {};
}

engine::SceneOperation LoadOperation::Begin()
{
    return engine::Scenes().LoadSceneAsync(scene_);
}

engine::SceneOperation UnloadOperation::Begin()
{
    return engine::Scenes().UnloadSceneAsync(scene_);
}

} // namespace KV
