#pragma once

#include "platform/android/JavaValue.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace android {

struct JavaCall {
    std::string method;
    JavaArgs args;
};

// The calls a fake received, in order; written from any thread.
class JavaCallLog {
public:
    void Record(std::string method, JavaArgs args);
    std::vector<JavaCall> Calls() const;
    std::vector<JavaCall> Of(std::string_view method) const;
    size_t Count(std::string_view method) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<JavaCall> calls;
};

} // namespace android
