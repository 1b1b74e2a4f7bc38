#pragma once

#include "platform/android/JavaObject.h"

#include <map>
#include <mutex>
#include <string>

namespace sdk {

// "java.util.HashMap" of the Java side: "put" keeps the value under its key, "get" answers it.
class JavaHashMap : public android::JavaObject {
public:
    static constexpr const char* JavaClassName = "java.util.HashMap";

    JavaHashMap() : JavaObject(JavaClassName) { }

    android::JavaValue Call(const std::string& method, const android::JavaArgs& args) override;
    std::map<std::string, android::JavaValue> Entries() const;

    // Defines the class in the Java runtime.
    static void Define();

private:
    mutable std::mutex mutex_;
    std::map<std::string, android::JavaValue> entries_;
};

} // namespace sdk
