/*
 * Routes calls on fake Java classes and objects. Listed static methods are recorded and sent to
 * OnStatic, object calls go to a handler, and whatever these do not know falls through to the base
 * classes.
 */
#include "platform/android/FakeJavaClass.h"

namespace android {

FakeJavaClass::FakeJavaClass(std::string name, std::set<std::string> methods)
    : className(std::move(name)), staticMethods(std::move(methods))
{
}

JavaValue FakeJavaClass::CallStatic(const std::string& name, const std::string& method, const JavaArgs& args)
{
    // An unlisted method goes to the base class and leaves no entry in the log.
    if (!staticMethods.contains(method)) return JavaClassDefinition::CallStatic(name, method, args);
    // Recorded before the method runs, so a call that throws is in the log too.
    calls.Record(method, args);
    return OnStatic(method, args);
}

JavaValue FakeJavaClass::OnStatic(const std::string&, const JavaArgs&)
{
    return {};
}

FakeJavaObject::FakeJavaObject(std::string className, Handler handler, std::map<std::string, JavaValue> fields)
    : JavaObject(std::move(className)), handler(std::move(handler)), fields(std::move(fields))
{
}

JavaValue FakeJavaObject::Call(const std::string& method, const JavaArgs& args)
{
    if (handler) {
        // The test is whether the handler gave a result at all: a returned null JavaValue counts
        // as handled, while nullopt goes on to the base class.
        if (auto result = handler(method, args)) return *result;
    }
    return JavaObject::Call(method, args);
}

JavaValue FakeJavaObject::Get(const std::string& field) const
{
    auto found = fields.find(field);
    // A field that was not given at construction is left to the base class.
    return found == fields.end() ? JavaObject::Get(field) : found->second;
}

} // namespace android
