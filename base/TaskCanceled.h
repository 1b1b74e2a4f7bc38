#pragma once

#include <exception>

namespace base {

// Thrown when a canceled task is awaited or its result is read. A coroutine that lets it
// escape ends canceled rather than faulted, so cancellation travels up a chain of awaits.
class TaskCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "task canceled"; }
};

} // namespace base
