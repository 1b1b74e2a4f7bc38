/*
 * Adapts a function that starts an asynchronous task to the loading-operation interface, so a
 * LoadingSequence can run it between scene steps.
 */
#pragma once

#include <functional>

#include "base/Task.h"
#include "framework/loading/BaseLoadingOperation.h"

namespace KV {

// Waits for an asynchronous task; reports no progress.
class TaskOperation : public BaseLoadingOperation {
public:
    using TaskFunction = std::function<base::Task<>()>;

    // Only stores the function; the task starts when StartOperation calls it.
    TaskOperation(TaskFunction task, std::function<void()> onOperationEnd)
        : BaseLoadingOperation(std::move(onOperationEnd)), task_(std::move(task))
    {
    }

    engine::Routine StartOperation() override;

private:
    TaskFunction task_;
};

} // namespace KV
