/*
 * Recording feeds two places, the trace and a mutex-guarded list, and the queries work on copies
 * of that list, so callers can keep results while other threads go on recording.
 */
#include "platform/sdk/SdkCallLog.h"

#include "platform/engine/loop/Trace.h"

namespace sdk {

void SdkCallLog::Record(std::string method, nlohmann::json args)
{
    // Emitted before the moves below empty both arguments, and outside the lock.
    engine::Trace::Emit("sdk.call", { { "sdk", sdkName_ }, { "method", method }, { "args", args } });
    std::lock_guard lock(mutex_);
    calls_.push_back({ std::move(method), std::move(args) });
}

std::vector<SdkCall> SdkCallLog::Calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<SdkCall> SdkCallLog::Of(std::string_view method) const
{
    std::vector<SdkCall> matching;
    // Calls() returns a copy, so moving entries out leaves the log itself intact.
    for (auto& call : Calls()) {
        if (call.method == method) matching.push_back(std::move(call));
    }
    return matching;
}

size_t SdkCallLog::Count(std::string_view method) const
{
    return Of(method).size();
}

void SdkCallLog::Clear()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void SdkCallLog::TraceCallback(std::string_view callback, const nlohmann::json& args) const
{
    engine::Trace::Emit("sdk.callback", { { "sdk", sdkName_ }, { "callback", callback }, { "args", args } });
}

} // namespace sdk
