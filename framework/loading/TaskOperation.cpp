#include "framework/loading/TaskOperation.h"

#include <exception>

namespace KV {
namespace {

std::string Describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown failure";
}

// The task, or an empty one with `error` set when starting it threw.
base::Task<> Begin(const TaskOperation::TaskFunction& start, std::string& error)
{
    try {
        return start();
    } catch (...) {
        error = "the task could not start: " + Describe(std::current_exception());
    }
    return {};
}

std::string Outcome(const base::Task<>& task)
{
    if (task.IsCanceled()) return "the task was canceled";
    try {
        task.Result();
    } catch (...) {
        return "the task failed: " + Describe(std::current_exception());
    }
    return {};
}

} // namespace

engine::Routine TaskOperation::StartOperation()
{
    std::string error;
    base::Task<> task = Begin(task_, error);
    if (!error.empty()) {
        Fail(std::move(error));
        co_return;
    }
    // Named, not a temporary of the co_await: the compiler mishandles the latter's destruction.
    engine::WaitUntil finished([task] { return task.IsCompleted(); });
    co_await finished;
    if (std::string outcome = Outcome(task); !outcome.empty()) Fail(std::move(outcome));
}

} // namespace KV
