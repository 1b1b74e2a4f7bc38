/*
 * Offers the typed entry points for turning values into JSON text or property trees and back.
 * Writing goes from value to text, and a tree is obtained by parsing that text; reading goes from
 * text to tree to value. The template calls fix the type at compile time, while the overloads
 * taking a TypeInfo choose it at run time.
 */
#pragma once

#include "kit/core/json/InvalidJsonFormatException.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/logging/Exceptions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tavelund::Serialization::Json {

// JSON text to and from values: records with field tables, containers, scalars and trees.
class Json {
public:
    // WriteValue appends to the buffer through the arguments object, so the buffer is declared
    // first. Pretty printing is a second pass over the finished text.
    template<class T> static std::string SerializeToString(const T& value, bool prettyPrint = false)
    {
        std::string buffer;
        SerializationArgs args { buffer };
        detail::WriteValue(value, nullptr, args);
        return prettyPrint ? JsonUtility::PrettyPrintJson(buffer) : buffer;
    }

    // Goes through text, so it costs a full write and a full parse, and the tree holds just what
    // the JSON text can express.
    template<class T> static std::shared_ptr<Data::PropertyTree> SerializeToPropertyTree(const T& value)
    {
        return GetPropertyTreeFromJson(SerializeToString(value));
    }

    static std::shared_ptr<Data::PropertyTree> GetPropertyTreeFromJson(std::string_view text);
    static std::string GetJsonFromPropertyTree(const Data::PropertyTree& tree, bool prettyPrint = false);

    // Null, with an error, when there is nothing to read; reader errors propagate.
    template<class T> static std::shared_ptr<T> DeserializeFromString(std::string_view text)
    {
        // A null tree from the parser is logged and gives null here; passed on, it would be raised
        // as an invalid argument.
        auto tree = GetPropertyTreeFromJson(text);
        if (!tree) {
            Logging::Log::Error("Can't deserialize as object");
            return nullptr;
        }
        return DeserializeFromPropertyTree<T>(tree);
    }
    static Utility::Instance DeserializeFromString(std::string_view text, const Utility::TypeInfo* type);

    template<class T>
    static std::shared_ptr<T> DeserializeFromPropertyTree(const std::shared_ptr<Data::PropertyTree>& tree)
    {
        if (!tree) {
            Exceptions::Throw(std::invalid_argument("Property tree cannot be null (propertyTree)"));
            return nullptr;
        }
        std::shared_ptr<T> result;
        // The result starts as null and ReadPointer fills it from the tree.
        detail::ReadPointer(result, tree);
        return result;
    }
    // For types known by their registered name (configuration bindings); the type needs a
    // JsonRecordAttribute.
    static Utility::Instance DeserializeFromPropertyTree(
        const Utility::TypeInfo* type, const std::shared_ptr<Data::PropertyTree>& tree);

    static std::string Escape(std::string_view text) { return JsonUtility::Escape(text); }
    static std::string Enquote(std::string_view text) { return JsonUtility::Enquote(text); }
};

} // namespace Tavelund::Serialization::Json
