#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/scenes/ContentDocument.h"

namespace engine {

// One value of a content file (a scene, prefab or asset), as field readers and methods called
// from data see it: null, true or false, a number, a text, an array or an object. A view of a
// document lasts as long as the document; an owned value keeps its own.
class DataValue {
public:
    // Asking a value for a kind it is not, such as a text for a number.
    class KindError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    DataValue(); // null
    // True or false, or a number kept as its type is: signed, unsigned or floating.
    template<class N>
    requires std::is_arithmetic_v<N> DataValue(N value) : DataValue(Of(value)) { }
    DataValue(std::string_view value);
    DataValue(const std::string& value) : DataValue(std::string_view(value)) { }
    DataValue(const char* value) : DataValue(std::string_view(value)) { }

    // The root of `document`, which must outlive the view and every value taken from it.
    static DataValue View(const ContentDocument& document);
    // This value in a document of its own, for keeping after its document is gone.
    DataValue Owned() const;

    bool IsNull() const { return Kind() == ContentDocument::Kind::Null; }
    bool IsBool() const { return Kind() == ContentDocument::Kind::Bool; }
    bool IsNumber() const { return IsInteger() || Kind() == ContentDocument::Kind::Double; }
    bool IsInteger() const { return Kind() == ContentDocument::Kind::Signed || IsUnsigned(); }
    bool IsUnsigned() const { return Kind() == ContentDocument::Kind::Unsigned; }
    bool IsString() const { return Kind() == ContentDocument::Kind::String; }
    bool IsArray() const { return Kind() == ContentDocument::Kind::Array; }
    bool IsObject() const { return Kind() == ContentDocument::Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInt64() const { return As<std::int64_t>(); }
    std::uint64_t AsUint64() const { return As<std::uint64_t>(); }
    double AsDouble() const { return As<double>(); }
    std::string_view AsString() const;

    // A number as N, converted from the way it is stored.
    template<class N> N As() const
    {
        const ContentDocument::Node& node = Node();
        switch (node.kind) {
        case ContentDocument::Kind::Signed:
            return static_cast<N>(node.signedNumber);
        case ContentDocument::Kind::Unsigned:
            return static_cast<N>(node.unsignedNumber);
        case ContentDocument::Kind::Double:
            return static_cast<N>(node.number);
        default:
            throw KindError("not a number");
        }
    }

    // Arrays: the element count and the elements; objects: the member count, and the members'
    // values and names in name order. Out of range, and for other kinds, a null value.
    std::size_t Size() const;
    DataValue operator[](std::size_t index) const;
    std::string_view KeyAt(std::size_t index) const;
    // An object's member, or nothing when it has none of that name.
    std::optional<DataValue> Find(std::string_view key) const;

private:
    template<class N> static DataValue Of(N value)
    {
        ContentDocument::Node node;
        if constexpr (std::is_same_v<N, bool>) {
            node.kind = ContentDocument::Kind::Bool;
            node.boolean = value;
        } else if constexpr (std::is_floating_point_v<N>) {
            node.kind = ContentDocument::Kind::Double;
            node.number = value;
        } else if constexpr (std::is_signed_v<N>) {
            node.kind = ContentDocument::Kind::Signed;
            node.signedNumber = value;
        } else {
            node.kind = ContentDocument::Kind::Unsigned;
            node.unsignedNumber = value;
        }
        return DataValue(std::make_shared<const ContentDocument>(node));
    }

    static ContentDocument::Node TextNode();
    explicit DataValue(std::shared_ptr<const ContentDocument> owned);
    DataValue(const DataValue& parent, std::uint32_t node)
        : owner_(parent.owner_), document_(parent.document_), node_(node)
    {
    }

    ContentDocument::Kind Kind() const { return document_ ? Node().kind : ContentDocument::Kind::Null; }
    const ContentDocument::Node& Node() const;

    std::shared_ptr<const ContentDocument> owner_; // empty for views
    const ContentDocument* document_ = nullptr; // none reads as null
    std::uint32_t node_ = 0;
};

} // namespace engine
