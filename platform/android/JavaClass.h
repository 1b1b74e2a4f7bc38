#pragma once

#include "platform/android/JavaObject.h"

#include <memory>
#include <string>
#include <utility>

namespace android {

// A native handle to a Java class, for its static methods. Opening a class that does not
// exist throws ClassNotFoundException; the handle is released by Dispose or on destruction.
// Every call is traced with its arguments.
class JavaClass {
public:
    explicit JavaClass(std::string className);
    ~JavaClass();
    JavaClass(JavaClass&& other) noexcept;
    JavaClass& operator=(JavaClass&& other) noexcept;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    template<class... A> JavaValue CallStatic(const std::string& method, A&&... args)
    {
        return CallStaticWith(method, JavaArgs { JavaValue(std::forward<A>(args))... });
    }
    JavaValue CallStaticWith(const std::string& method, const JavaArgs& args);

    const std::string& ClassName() const { return className; }
    bool IsDisposed() const { return !definition; }
    void Dispose();

private:
    std::string className;
    std::shared_ptr<JavaClassDefinition> definition;
};

// A native handle to a Java object, for its instance methods and fields.
class JavaObjectRef {
public:
    JavaObjectRef() = default;
    explicit JavaObjectRef(std::shared_ptr<JavaObject> object);
    ~JavaObjectRef();
    JavaObjectRef(JavaObjectRef&& other) noexcept;
    JavaObjectRef& operator=(JavaObjectRef&& other) noexcept;
    JavaObjectRef(const JavaObjectRef&) = delete;
    JavaObjectRef& operator=(const JavaObjectRef&) = delete;

    // Constructs a Java object of that class.
    static JavaObjectRef New(const std::string& className, const JavaArgs& args = {});

    template<class... A> JavaValue Call(const std::string& method, A&&... args)
    {
        return CallWith(method, JavaArgs { JavaValue(std::forward<A>(args))... });
    }
    JavaValue CallWith(const std::string& method, const JavaArgs& args);
    JavaValue Get(const std::string& field) const;

    const std::shared_ptr<JavaObject>& Object() const { return object; }
    explicit operator bool() const { return object != nullptr; }
    void Dispose();

private:
    const JavaObject& Checked() const;

    std::shared_ptr<JavaObject> object;
};

} // namespace android
