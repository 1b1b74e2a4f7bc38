/*
 * Dispatches calls from the Java side to handlers kept by method name; a name without a handler
 * falls through to the base class and its NoSuchMethodError.
 */
#include "platform/android/JavaProxy.h"

#include "platform/android/JavaTrace.h"
#include "platform/engine/loop/Trace.h"

namespace android {

// A second handler for the same name replaces the first.
JavaProxy& JavaProxy::On(std::string method, Method handler)
{
    methods[std::move(method)] = std::move(handler);
    return *this;
}

JavaValue JavaProxy::Call(const std::string& method, const JavaArgs& args)
{
    auto found = methods.find(method);
    if (found == methods.end()) return JavaObject::Call(method, args);
    // Traced before the handler runs, so whatever the handler emits comes after its cause.
    engine::Trace::Emit(
        "java.callback", { { "interface", ClassName() }, { "method", method }, { "args", TraceOf(args) } });
    found->second(args);
    return {};
}

} // namespace android
