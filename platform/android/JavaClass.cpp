/*
 * Opens counted handles to Java classes and objects and traces the calls made through them. A
 * handle that holds something accounts for one Retain, which Dispose pairs with one Release; a
 * move passes that count on without changing it. Method calls and construction go through Traced,
 * while field reads do not.
 */
#include "platform/android/JavaClass.h"

#include "platform/android/JavaRuntime.h"
#include "platform/android/JavaTrace.h"
#include "platform/engine/loop/Trace.h"

namespace android {

namespace {

template<class F>
JavaValue Traced(const std::string& className, const std::string& method, const JavaArgs& args, F&& call)
{
    nlohmann::json fields { { "class", className }, { "method", method }, { "args", TraceOf(args) } };
    try {
        JavaValue result = call();
        // A null result is left out of the trace.
        if (!result.IsNull()) fields["result"] = TraceOf(result);
        engine::Trace::Emit("java.call", fields);
        return result;
    } catch (const JavaException& error) {
        fields["error"] = error.JavaClassName();
        engine::Trace::Emit("java.call", fields);
        throw;
    }
}

} // namespace

// The lookup uses the member className, which is declared and so initialised before definition;
// the parameter has been moved from by then.
JavaClass::JavaClass(std::string name) : className(std::move(name)), definition(JavaRuntime::Find(className))
{
    // A throwing constructor runs no destructor, so Retain comes only after this check; otherwise
    // the count would stay raised.
    if (!definition) throw JavaException("java.lang.ClassNotFoundException", className);
    JavaRuntime::Retain();
}

JavaClass::~JavaClass()
{
    Dispose();
}

JavaClass::JavaClass(JavaClass&& other) noexcept
    : className(std::move(other.className)), definition(std::move(other.definition))
{
    other.definition.reset();
}

JavaClass& JavaClass::operator=(JavaClass&& other) noexcept
{
    if (this != &other) {
        // Releases the class held so far before it is overwritten, or its count would never be
        // given back.
        Dispose();
        className = std::move(other.className);
        definition = std::exchange(other.definition, nullptr);
    }
    return *this;
}

JavaValue JavaClass::CallStaticWith(const std::string& method, const JavaArgs& args)
{
    if (!definition)
        throw JavaException("java.lang.IllegalStateException", "class handle " + className + " was released");
    return Traced(className, method, args, [&] { return definition->CallStatic(className, method, args); });
}

void JavaClass::Dispose()
{
    // The test makes a second Dispose, or the destruction of a moved-from handle, do nothing.
    if (definition) {
        definition.reset();
        JavaRuntime::Release();
    }
}

JavaObjectRef::JavaObjectRef(std::shared_ptr<JavaObject> held) : object(std::move(held))
{
    if (object) JavaRuntime::Retain();
}

JavaObjectRef::~JavaObjectRef()
{
    Dispose();
}

JavaObjectRef::JavaObjectRef(JavaObjectRef&& other) noexcept : object(std::exchange(other.object, nullptr))
{
}

JavaObjectRef& JavaObjectRef::operator=(JavaObjectRef&& other) noexcept
{
    if (this != &other) {
        Dispose();
        object = std::exchange(other.object, nullptr);
    }
    return *this;
}

JavaObjectRef JavaObjectRef::New(const std::string& className, const JavaArgs& args)
{
    auto definition = JavaRuntime::Find(className);
    if (!definition) throw JavaException("java.lang.ClassNotFoundException", className);
    std::shared_ptr<JavaObject> made;
    // Traced passes on only a JavaValue, so the new object leaves the lambda through made.
    Traced(className, "<init>", args, [&] {
        made = definition->New(className, args);
        return JavaValue {};
    });
    return JavaObjectRef(std::move(made));
}

JavaValue JavaObjectRef::CallWith(const std::string& method, const JavaArgs& args)
{
    // Must come first, because the object is dereferenced for its class name before tracing
    // starts. An empty handle therefore throws without a trace event.
    Checked();
    return Traced(object->ClassName(), method, args, [&] { return object->Call(method, args); });
}

JavaValue JavaObjectRef::Get(const std::string& field) const
{
    return Checked().Get(field);
}

void JavaObjectRef::Dispose()
{
    if (object) {
        object.reset();
        JavaRuntime::Release();
    }
}

const JavaObject& JavaObjectRef::Checked() const
{
    if (!object) throw JavaException("java.lang.NullPointerException", "object handle is empty or released");
    return *object;
}

} // namespace android
