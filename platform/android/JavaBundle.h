/*
 * Declares a bundle that logs its put calls instead of keeping a map, so the method, order and
 * repeated keys can be read back.
 */
#pragma once

#include "platform/android/JavaObject.h"

#include <mutex>
#include <string>
#include <vector>

namespace android {

// "android.os.Bundle": key/value pairs put by typed methods ("putInt", "putString", ...).
class JavaBundle : public JavaObject {
public:
    static constexpr const char* JavaClassName = "android.os.Bundle";

    struct Entry {
        std::string putMethod;
        std::string key;
        JavaValue value;
    };

    JavaBundle() : JavaObject(JavaClassName) { }

    JavaValue Call(const std::string& method, const JavaArgs& args) override;
    // Returns a copy, which stays unchanged while other threads put more.
    std::vector<Entry> Entries() const;

private:
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

} // namespace android
