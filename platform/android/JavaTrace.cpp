/*
 * Turns bridge values into JSON by visiting the variant with one overload for each kind. An
 * argument list goes through the same conversion element by element, so its order is kept.
 */
#include "platform/android/JavaTrace.h"

#include "platform/android/IdentifierMask.h"
#include "platform/android/JavaObject.h"

namespace android {

nlohmann::json TraceOf(const JavaValue& value)
{
    struct Tracer {
        bool masked;
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(bool held) const { return held; }
        nlohmann::json operator()(int32_t held) const { return held; }
        nlohmann::json operator()(int64_t held) const { return held; }
        nlohmann::json operator()(float held) const { return held; }
        nlohmann::json operator()(double held) const { return held; }
        // The masked flag has an effect on strings only, the kind that JavaValue::Masked makes.
        nlohmann::json operator()(const std::string& held) const { return masked ? MaskIdentifier(held) : held; }
        nlohmann::json operator()(const std::shared_ptr<JavaObject>& object) const
        {
            // No null check is needed for a constructed value, because JavaValue stores a null
            // pointer as the null kind. A moved-from value may hold an empty pointer and must not
            // be traced.
            return nlohmann::json { { "object", object->ClassName() } };
        }
    };
    return std::visit(Tracer { value.IsMasked() }, value.Raw());
}

nlohmann::json TraceOf(const JavaArgs& args)
{
    // Made an array explicitly, so that a call without arguments is traced as [] and not as null.
    auto list = nlohmann::json::array();
    for (const auto& arg : args)
        list.push_back(TraceOf(arg));
    return list;
}

} // namespace android
