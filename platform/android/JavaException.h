#pragma once

#include <stdexcept>
#include <string>

namespace android {

// A Java exception thrown across the bridge: the Java class name and its message.
class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), javaClass(std::move(javaClass))
    {
    }

    const std::string& JavaClassName() const { return javaClass; }

private:
    std::string javaClass;
};

} // namespace android
