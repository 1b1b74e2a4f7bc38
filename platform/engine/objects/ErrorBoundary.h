#pragma once

#include <exception>
#include <string_view>

namespace engine {

class RefTarget;

// Logs a call that threw as an error naming its object: "Exception in Update of 'Player': ...".
void ReportException(const RefTarget* context, std::string_view what, std::string_view message);

// Runs one engine-made call; an exception is logged and the caller goes on. False when it threw.
template<class F> bool Guarded(const RefTarget* context, std::string_view what, F&& call) noexcept
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportException(context, what, error.what());
    } catch (...) {
        ReportException(context, what, "unknown exception");
    }
    return false;
}

template<class F> bool Guarded(const RefTarget& context, std::string_view what, F&& call) noexcept
{
    return Guarded(&context, what, std::forward<F>(call));
}

} // namespace engine
