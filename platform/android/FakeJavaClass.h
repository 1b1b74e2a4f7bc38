#pragma once

#include "platform/android/FakeResponder.h"
#include "platform/android/JavaCallLog.h"
#include "platform/android/JavaObject.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace android {

// A Java object made by a fake: methods go to the handler (none: NoSuchMethodError), fields
// are fixed values.
class FakeJavaObject : public JavaObject {
public:
    using Handler = std::function<std::optional<JavaValue>(const std::string& method, const JavaArgs& args)>;

    FakeJavaObject(std::string className, Handler handler, std::map<std::string, JavaValue> fields = {});

    JavaValue Call(const std::string& method, const JavaArgs& args) override;
    JavaValue Get(const std::string& field) const override;

private:
    Handler handler;
    std::map<std::string, JavaValue> fields;
};

// Base of the in-process fakes of the publisher's Java classes: every static and instance
// call is recorded, and answers through listeners follow the responder's mode. A method the
// real class does not have is a NoSuchMethodError.
class FakeJavaClass : public JavaClassDefinition, public std::enable_shared_from_this<FakeJavaClass> {
public:
    FakeJavaClass(std::string className, std::set<std::string> staticMethods);

    const std::string& ClassName() const { return className; }

    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) final;

    JavaCallLog calls;
    FakeResponder responder;

protected:
    // Only called for the listed static methods; the default returns null.
    virtual JavaValue OnStatic(const std::string& method, const JavaArgs& args);

    // The fake's client object, made on first use; its calls go to the fake while it lives.
    template<class F>
    std::shared_ptr<JavaObject> Client(std::optional<JavaValue> (F::*onClient)(const std::string&, const JavaArgs&))
    {
        std::lock_guard lock(clientMutex);
        if (!client) {
            std::weak_ptr<FakeJavaClass> weak = weak_from_this();
            client = std::make_shared<FakeJavaObject>(className,
                [weak, onClient](const std::string& method, const JavaArgs& args) -> std::optional<JavaValue> {
                    auto self = weak.lock();
                    if (!self) throw JavaException("java.lang.IllegalStateException", "the Java class is gone");
                    return (static_cast<F&>(*self).*onClient)(method, args);
                });
        }
        return client;
    }

private:
    std::string className;
    std::set<std::string> staticMethods;
    std::mutex clientMutex;
    std::shared_ptr<JavaObject> client;
};

} // namespace android
