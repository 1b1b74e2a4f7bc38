#pragma once

#include <functional>
#include <string>

#include "platform/engine/loop/Routine.h"

namespace KV {

// One step of a loading sequence. Routines do not pass failures up, so a step that fails says
// so through Error() and ends.
class BaseLoadingOperation {
public:
    explicit BaseLoadingOperation(std::function<void()> onOperationEnd) : OnOperationEnd(std::move(onOperationEnd)) { }
    virtual ~BaseLoadingOperation() = default;

    virtual engine::Routine StartOperation() = 0;

    // Progress 0 to 1.
    std::function<void(float)> OnUpdate;

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

protected:
    void Report(float progress) const
    {
        if (OnUpdate) OnUpdate(progress);
    }
    void Fail(std::string message) { error = std::move(message); }
    // Runs the completion action; false, with the failure kept, when it threw.
    bool RunOperationEnd();

    std::function<void()> OnOperationEnd;

private:
    std::string error;
};

} // namespace KV
