#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/loading/BaseLoadingOperation.h"
#include "framework/loading/TaskOperation.h"

namespace KV {

// Steps run one after another; progress is the share of steps done plus the running step's part.
class LoadingSequence {
public:
    // Scene loads are always additive.
    void AppendLoadScene(std::string scene, std::function<void()> onSceneLoaded = {});
    void AppendUnloadScene(std::string scene, std::function<void()> onSceneUnloaded = {});
    void AppendAsyncTask(TaskOperation::TaskFunction task, std::function<void()> onEnd = {});

    void SetDelay(float seconds) { delay = seconds; }
    int OperationsCount() const { return static_cast<int>(operations_.size()); }
    void OnUpdate(std::function<void()> action) { onUpdate = std::move(action); }
    void OnStartNewOperation(std::function<void()> action) { onStartNewOperation = std::move(action); }
    float Progress() const { return sequenceProgress; }
    void Clear();

    // Ends at the first step that fails; Error() then names it.
    engine::Routine StartSequence();
    const std::string& Error() const { return error; }

private:
    std::vector<std::unique_ptr<BaseLoadingOperation>> operations_;
    std::function<void()> onUpdate;
    std::function<void()> onStartNewOperation;
    float sequenceProgress = 0;
    float delay = 0;
    std::string error;
};

} // namespace KV
