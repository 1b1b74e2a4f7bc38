#pragma once

#include "platform/android/JavaException.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace android {

class JavaObject;

// A value crossing the bridge: null, a Java primitive, a string or an object. An identifier
// is marked masked, so traces never show it in the clear.
class JavaValue {
public:
    using Variant =
        std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<JavaObject>>;

    JavaValue() = default;
    // Out of line on purpose, as is the object constructor: inlined at the call sites, the
    // variant's copies, moves and assignments make g++ 12 warn, wrongly, of uninitialised reads
    // from temporaries when it optimises with the sanitizers.
    JavaValue(const JavaValue& other);
    JavaValue(JavaValue&& other) noexcept;
    JavaValue& operator=(const JavaValue& other);
    JavaValue& operator=(JavaValue&& other) noexcept;
    ~JavaValue();

    JavaValue(bool value) : value_(value) { }
    JavaValue(int32_t value) : value_(value) { }
    JavaValue(int64_t value) : value_(value) { }
    JavaValue(float value) : value_(value) { }
    JavaValue(double value) : value_(value) { }
    JavaValue(std::string value) : value_(std::move(value)) { }
    JavaValue(const char* value) : value_(std::string(value)) { }
    // A null object is the null value.
    JavaValue(std::shared_ptr<JavaObject> object);
    template<class T>
    requires(std::is_base_of_v<JavaObject, T> && !std::is_same_v<JavaObject, T>) JavaValue(std::shared_ptr<T> object)
        : JavaValue(std::shared_ptr<JavaObject>(std::move(object)))
    {
    }

    static JavaValue Masked(std::string identifier)
    {
        JavaValue made(std::move(identifier));
        made.masked_ = true;
        return made;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsMasked() const { return masked_; }
    const Variant& Raw() const { return value_; }

    // The value as T; a value of another kind is a ClassCastException, as in Java.
    template<class T> T As() const
    {
        if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
            if (IsNull()) return nullptr;
        }
        if (const T* held = std::get_if<T>(&value_)) return *held;
        throw JavaException("java.lang.ClassCastException", TypeName() + " is not the requested type");
    }

    // The Java type name of the value.
    std::string TypeName() const;

private:
    Variant value_;
    bool masked_ = false;
};

using JavaArgs = std::vector<JavaValue>;

} // namespace android
