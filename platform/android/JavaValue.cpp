#include "platform/android/JavaValue.h"

#include "platform/android/IdentifierMask.h"
#include "platform/android/JavaObject.h"

namespace android {

std::string JavaValue::TypeName() const
{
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
    return std::visit(Namer {}, value);
}

nlohmann::json JavaValue::ToTrace() const
{
    struct Tracer {
        bool masked;
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(bool held) const { return held; }
        nlohmann::json operator()(int32_t held) const { return held; }
        nlohmann::json operator()(int64_t held) const { return held; }
        nlohmann::json operator()(float held) const { return held; }
        nlohmann::json operator()(double held) const { return held; }
        nlohmann::json operator()(const std::string& held) const { return masked ? MaskIdentifier(held) : held; }
        nlohmann::json operator()(const std::shared_ptr<JavaObject>& object) const
        {
            return nlohmann::json { { "object", object->ClassName() } };
        }
    };
    return std::visit(Tracer { masked }, value);
}

nlohmann::json ToTrace(const JavaArgs& args)
{
    auto list = nlohmann::json::array();
    for (const auto& arg : args)
        list.push_back(arg.ToTrace());
    return list;
}

} // namespace android
