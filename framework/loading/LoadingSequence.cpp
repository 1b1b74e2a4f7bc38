/*
 * Queues loading operations and runs them one at a time in a routine. StartSequence awaits each
 * operation, folds its progress into an overall value, notifies the listeners and stops at the
 * first failure. The queue is kept after a run, so Clear must come before building a different
 * sequence.
 */
#include "framework/loading/LoadingSequence.h"

#include "framework/loading/SceneLoadingOperations.h"

namespace KV {

void LoadingSequence::AppendLoadScene(std::string scene, std::function<void()> onSceneLoaded)
{
    operations_.push_back(std::make_unique<LoadOperation>(std::move(scene), std::move(onSceneLoaded)));
}

void LoadingSequence::AppendUnloadScene(std::string scene, std::function<void()> onSceneUnloaded)
{
    operations_.push_back(std::make_unique<UnloadOperation>(std::move(scene), std::move(onSceneUnloaded)));
}

void LoadingSequence::AppendAsyncTask(TaskOperation::TaskFunction task, std::function<void()> onEnd)
{
    operations_.push_back(std::make_unique<TaskOperation>(std::move(task), std::move(onEnd)));
}

void LoadingSequence::Clear()
{
    operations_.clear();
    sequenceProgress = 0;
    delay = 0;
    onUpdate = nullptr;
    onStartNewOperation = nullptr;
    error.clear();
}

engine::Routine LoadingSequence::StartSequence()
{
    error.clear();
    const size_t count = operations_.size();
    for (size_t i = 0; i < count; ++i) {
        // The delay precedes each step, the first one included.
        if (delay > 0) co_await engine::WaitRealSeconds(delay);
        BaseLoadingOperation& operation = *operations_[i];
        operation.OnUpdate = [this, i, count](float progress) {
            // With four operations, the third (i = 2) at half progress gives (2 + 0.5) / 4 =
            // 0.625.
            sequenceProgress = (static_cast<float>(i) + progress) / static_cast<float>(count);
            if (onUpdate) onUpdate();
        };
        if (onStartNewOperation) onStartNewOperation();
        co_await operation.StartOperation();
        if (operation.Failed()) {
            error = "step " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + operation.Error();
            co_return;
        }
    }
}

} // namespace KV
