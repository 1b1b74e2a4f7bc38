#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// One value of a content file (a scene, prefab or asset), as field readers and methods called
// from data see it: null, true or false, a number, a text, an array or an object. A value read
// from a file views that file's tree while it is read; one made from a plain value owns it.
class DataValue {
public:
    DataValue(); // null
    // True or false, or a number kept as its type is: signed, unsigned or floating.
    template<class N>
    requires std::is_arithmetic_v<N> DataValue(N value) : DataValue(Of(value)) { }
    DataValue(std::string value);
    DataValue(const char* value) : DataValue(std::string(value)) { }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsUnsigned() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUint64() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // A number as N, converted from the way it is stored.
    template<class N> N As() const
    {
        if (IsUnsigned()) return static_cast<N>(AsUint64());
        if (IsInteger()) return static_cast<N>(AsInt64());
        return static_cast<N>(AsDouble());
    }

    // Arrays: the element count and the elements; objects: the member count.
    std::size_t Size() const;
    DataValue operator[](std::size_t index) const;

private:
    friend struct DataValueAccess;

    template<class N> static DataValue Of(N value)
    {
        if constexpr (std::is_same_v<N, bool>)
            return OfBool(value);
        else if constexpr (std::is_floating_point_v<N>)
            return OfDouble(value);
        else if constexpr (std::is_signed_v<N>)
            return OfInt(value);
        else
            return OfUnsigned(value);
    }
    static DataValue OfBool(bool value);
    static DataValue OfInt(std::int64_t value);
    static DataValue OfUnsigned(std::uint64_t value);
    static DataValue OfDouble(double value);

    DataValue(std::shared_ptr<const void> owner, const void* node) : owner_(std::move(owner)), node_(node) { }

    std::shared_ptr<const void> owner_; // keeps an owned tree alive; empty for views
    const void* node_ = nullptr; // the reader's tree node; null reads as null
};

} // namespace engine
