/*
 * Holds the fallbacks for Java lookups: each call that ends up here throws a JavaException naming
 * the Java error, with the class and, for members, the member in its message. An override can
 * handle the names it knows and forward the rest, as JavaProxy::Call does.
 */
#include "platform/android/JavaObject.h"

namespace android {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs&)
{
    throw JavaException("java.lang.NoSuchMethodError", className + "." + method);
}

JavaValue JavaObject::Get(const std::string& field) const
{
    throw JavaException("java.lang.NoSuchFieldError", className + "." + field);
}

JavaValue JavaClassDefinition::CallStatic(const std::string& className, const std::string& method, const JavaArgs&)
{
    throw JavaException("java.lang.NoSuchMethodError", className + "." + method);
}

std::shared_ptr<JavaObject> JavaClassDefinition::New(const std::string& className, const JavaArgs&)
{
    throw JavaException("java.lang.InstantiationException", className);
}

} // namespace android
