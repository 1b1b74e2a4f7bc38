#include "kit/core/json/JsonMapper.h"

#include "base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace Tavelund::Serialization::Json::detail {

using Logging::Log;

namespace {

const FieldDescriptor* FieldForMember(
    const RecordDescriptor& descriptor, std::string_view key, const PropertyTree& tree)
{
    if (const auto* field = descriptor.FieldForKey(key)) {
        // The field's own name wins over its alias when the document has both.
        if (field->name != key && tree.ContainsKey(field->name))
            return nullptr;
        return field;
    }
    return nullptr;
}

} // namespace

void AppendKey(std::string& out, std::string_view key)
{
    bool enquote = key.find('"') == std::string_view::npos;
    if (enquote)
        out += '"';
    out += key;
    out += enquote ? "\":" : ":";
}

void WriteRecordBody(const void* object, const RecordDescriptor& descriptor, const Utility::TypeInfo* type,
    bool tagDue, SerializationArgs& args)
{
    std::string& out = args.buffer;
    if (descriptor.customSerialize) {
        auto tree = descriptor.customSerialize(object);
        if (tree)
            JsonParser::AppendJson(out, *tree);
        else
            out += "null";
        return;
    }
    out += '{';
    bool first = true;
    if (tagDue) {
        if (type) {
            AppendKey(out, EncodedTypeKey);
            out += '"';
            JsonUtility::AppendEscaped(out, type->QualifiedName());
            out += '"';
            first = false;
        } else {
            Log::Error("A type tag is due for a type that is not registered; it is written without one");
        }
    }
    for (const auto& field : descriptor.fields) {
        if (field.Has(args.excludedMarkers))
            continue;
        if (!first)
            out += ',';
        first = false;
        AppendKey(out, field.Key());
        field.write(object, field, args);
    }
    out += '}';
}

void ReadRecordBody(void* object, const RecordDescriptor& descriptor, const std::shared_ptr<PropertyTree>& tree)
{
    if (descriptor.customDeserialize) {
        descriptor.customDeserialize(object, tree);
        return;
    }
    for (const auto& [key, property] : tree->Properties()) {
        if (const auto* field = FieldForMember(descriptor, key, *tree))
            field->readProperty(object, *property, *field);
    }
    for (const auto& [key, subtree] : tree->PropertyTrees()) {
        if (const auto* field = FieldForMember(descriptor, key, *tree))
            field->readTree(object, subtree);
    }
    if (descriptor.afterRead)
        descriptor.afterRead(object);
}

const Utility::TypeInfo* ResolveTag(
    const PropertyTree& tree, const Utility::TypeInfo* requested, std::string_view requestedName)
{
    auto tag = tree.GetProperty(EncodedTypeKey);
    if (!tag || tag->Value().empty())
        return nullptr;
    const Utility::TypeInfo* type = nullptr;
    try {
        type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(tag->Value());
    } catch (const std::exception&) {
        type = nullptr; // a malformed tag from outside is ignored like an unknown one
    }
    if (type && requested && type->InheritsOrImplements(requested))
        return type;
    Log::WarningFormat("The type tag '{0}' does not name {1} or a registered subtype of it; it is ignored",
        tag->Value(), requestedName);
    return nullptr;
}

void ReportUnparsable(std::string_view fieldName, std::string_view text)
{
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", fieldName, text);
}

std::string_view TrimSpace(std::string_view text)
{
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ParseBool(std::string_view text, bool& out)
{
    text = TrimSpace(text);
    auto equalsIgnoringCase = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equalsIgnoringCase("true"))
        out = true;
    else if (equalsIgnoringCase("false"))
        out = false;
    else
        return false;
    return true;
}

bool ParseFloating(std::string_view text, double& out)
{
    auto parsed = base::ParseDouble(TrimSpace(text));
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

} // namespace Tavelund::Serialization::Json::detail

namespace Tavelund::Serialization::Json {

const FieldDescriptor* RecordDescriptor::FieldForKey(std::string_view key) const
{
    std::string text(key);
    if (auto found = byName.find(text); found != byName.end())
        return &fields[found->second];
    if (auto found = byAlias.find(text); found != byAlias.end())
        return &fields[found->second];
    return nullptr;
}

} // namespace Tavelund::Serialization::Json
