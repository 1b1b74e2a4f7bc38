#pragma once

#include "platform/android/JavaValue.h"

#include <string>

namespace android {

// An object on the Java side. The fakes of the Java classes derive from it; a method or field
// it does not have is a NoSuchMethodError or NoSuchFieldError, as through the real bridge.
class JavaObject {
public:
    explicit JavaObject(std::string className) : className(std::move(className)) { }
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className; }

    virtual JavaValue Call(const std::string& method, const JavaArgs& args);
    virtual JavaValue Get(const std::string& field) const;

private:
    std::string className;
};

// The static side of a Java class: its static methods and constructor.
class JavaClassDefinition {
public:
    virtual ~JavaClassDefinition() = default;

    virtual JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args);
    virtual std::shared_ptr<JavaObject> New(const std::string& className, const JavaArgs& args);
};

} // namespace android
