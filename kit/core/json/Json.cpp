/*
 * Converts between JSON text and property trees, and builds records whose type is known only at
 * run time. Text is parsed to a tree first, and the tree then fills a newly created instance.
 */
#include "kit/core/json/Json.h"

namespace Tavelund::Serialization::Json {

std::shared_ptr<Data::PropertyTree> Json::GetPropertyTreeFromJson(std::string_view text)
{
    return JsonParser::ParseJsonToPropertyTree(text);
}

std::string Json::GetJsonFromPropertyTree(const Data::PropertyTree& tree, bool prettyPrint)
{
    auto text = JsonParser::GetJsonFromPropertyTree(tree);
    return prettyPrint ? JsonUtility::PrettyPrintJson(text) : text;
}

// A null tree is logged and answered with an empty instance here, before the tree overload would
// treat it as an invalid argument.
Utility::Instance Json::DeserializeFromString(std::string_view text, const Utility::TypeInfo* type)
{
    auto tree = GetPropertyTreeFromJson(text);
    if (!tree) {
        Logging::Log::Error("Can't deserialize as object");
        return {};
    }
    return DeserializeFromPropertyTree(type, tree);
}

Utility::Instance Json::DeserializeFromPropertyTree(
    const Utility::TypeInfo* type, const std::shared_ptr<Data::PropertyTree>& tree)
{
    if (!tree) {
        Exceptions::Throw(std::invalid_argument("Property tree cannot be null (propertyTree)"));
        return {};
    }
    if (!type) {
        Exceptions::Throw(std::invalid_argument("Type cannot be null when deserializing object (type)"));
        return {};
    }
    // A tag in the tree may replace the requested type, so this must come before the attribute
    // lookup and the creation, which both depend on the final type.
    if (const auto* tagged = detail::ResolveTag(*tree, type, type->QualifiedName())) type = tagged;
    const auto* attribute = type->GetAttribute<JsonRecordAttribute>();
    auto instance = Utility::ReflectionUtility::CreateInstance(type);
    // Both are needed: the instance receives the values and the attribute's descriptor says how to
    // read them.
    if (!instance || !attribute) {
        Logging::Log::ErrorFormat("Could not create an instance of type {0}", type->QualifiedName());
        return {};
    }
    detail::ReadRecordBody(instance.object.get(), attribute->descriptor(), tree);
    return instance;
}

} // namespace Tavelund::Serialization::Json
