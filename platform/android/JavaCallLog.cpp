/*
 * Keeps calls in arrival order under one mutex and hands out copies, so a reader can go through
 * them while other threads record.
 */
#include "platform/android/JavaCallLog.h"

namespace android {

void JavaCallLog::Record(std::string method, JavaArgs args)
{
    std::lock_guard lock(mutex);
    calls.push_back({ std::move(method), std::move(args) });
}

std::vector<JavaCall> JavaCallLog::Calls() const
{
    std::lock_guard lock(mutex);
    return calls;
}

std::vector<JavaCall> JavaCallLog::Of(std::string_view method) const
{
    std::vector<JavaCall> matching;
    // The loop runs over a temporary copy, so matches can be moved out without changing the log.
    for (auto& call : Calls()) {
        if (call.method == method) matching.push_back(std::move(call));
    }
    return matching;
}

size_t JavaCallLog::Count(std::string_view method) const
{
    return Of(method).size();
}

void JavaCallLog::Clear()
{
    std::lock_guard lock(mutex);
    calls.clear();
}

} // namespace android
