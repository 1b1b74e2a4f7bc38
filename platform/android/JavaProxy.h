#pragma once

#include "platform/android/JavaObject.h"

#include <functional>
#include <map>
#include <string>

namespace android {

// A native object implementing a Java interface: the Java side calls its methods, on a thread
// of its choice. The handlers are set before the proxy is handed to Java and run on the
// calling thread; each call is traced.
class JavaProxy : public JavaObject {
public:
    using Method = std::function<void(const JavaArgs&)>;

    explicit JavaProxy(std::string interfaceName) : JavaObject(std::move(interfaceName)) { }

    JavaProxy& On(std::string method, Method handler);

    JavaValue Call(const std::string& method, const JavaArgs& args) override;

private:
    std::map<std::string, Method> methods;
};

} // namespace android
