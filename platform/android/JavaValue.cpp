/*
 * Holds the out-of-line parts of JavaValue: copying, moving, construction from an object and the
 * Java type name, which As uses in its ClassCastException message.
 */
#include "platform/android/JavaValue.h"

#include "platform/android/JavaObject.h"

namespace android {

JavaValue::JavaValue(const JavaValue& other) = default;
JavaValue::JavaValue(JavaValue&& other) noexcept = default;
JavaValue& JavaValue::operator=(const JavaValue& other) = default;
JavaValue& JavaValue::operator=(JavaValue&& other) noexcept = default;
JavaValue::~JavaValue() = default;

JavaValue::JavaValue(std::shared_ptr<JavaObject> object)
{
    // A null pointer leaves value_ at its default, monostate, so IsNull is true and TypeName may
    // dereference the object kind.
    if (object) value_ = std::move(object);
}

std::string JavaValue::TypeName() const
{
    // A new kind in Variant needs its own overload here. A 16-bit integer without one, for
    // example, would be promoted and reported as "int".
    struct Namer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(int32_t) const { return "int"; }
        std::string operator()(int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(const std::string&) const { return "java.lang.String"; }
        std::string operator()(const std::shared_ptr<JavaObject>& object) const { return object->ClassName(); }
    };
    return std::visit(Namer {}, value_);
}

} // namespace android
