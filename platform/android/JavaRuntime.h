#pragma once

#include "platform/android/JavaObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace android {

// The Java side of this process: the classes that exist there, by name, and the count of
// handles the native side holds. Fakes define their classes here. Thread-safe.
class JavaRuntime {
public:
    static void Define(std::string className, std::shared_ptr<JavaClassDefinition> definition);
    static void Undefine(std::string_view className);
    // Removes every class but the platform's own ("android.os.Bundle").
    static void Clear();
    // Null for a class that does not exist.
    static std::shared_ptr<JavaClassDefinition> Find(std::string_view className);

    // Handles the native side has opened and not yet released.
    static int LiveHandles();

private:
    friend class JavaClass;
    friend class JavaObjectRef;
    static void Retain();
    static void Release();
};

} // namespace android
