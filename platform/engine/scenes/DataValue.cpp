/*
 * Wraps nlohmann-json values behind an untyped node pointer. The Is methods test the kind of the
 * underlying value, and the As methods convert it or throw nlohmann-json's type error, so callers
 * test first. A value without a node reads as JSON null.
 */
#include "platform/engine/scenes/DataValue.h"

#include "platform/engine/scenes/DataValueJson.h"

namespace engine {

const nlohmann::json& DataValueAccess::Json(const DataValue& value)
{
    // One shared null gives empty values something lasting to return a reference to.
    static const nlohmann::json null;
    return value.node_ ? *static_cast<const nlohmann::json*>(value.node_) : null;
}

DataValue::DataValue() = default;

DataValue DataValue::OfBool(bool value)
{
    return DataValueAccess::Own(value);
}

DataValue DataValue::OfInt(std::int64_t value)
{
    return DataValueAccess::Own(value);
}

DataValue DataValue::OfUnsigned(std::uint64_t value)
{
    return DataValueAccess::Own(value);
}

DataValue DataValue::OfDouble(double value)
{
    return DataValueAccess::Own(value);
}

DataValue::DataValue(std::string value) : DataValue(DataValueAccess::Own(std::move(value)))
{
}

bool DataValue::IsNull() const
{
    return JsonOf(*this).is_null();
}

bool DataValue::IsBool() const
{
    return JsonOf(*this).is_boolean();
}

bool DataValue::IsNumber() const
{
    return JsonOf(*this).is_number();
}

// True for unsigned integers as well: a parsed 5 is both integer and unsigned, a parsed -5 only
// integer.
bool DataValue::IsInteger() const
{
    return JsonOf(*this).is_number_integer();
}

bool DataValue::IsUnsigned() const
{
    return JsonOf(*this).is_number_unsigned();
}

bool DataValue::IsString() const
{
    return JsonOf(*this).is_string();
}

bool DataValue::IsArray() const
{
    return JsonOf(*this).is_array();
}

bool DataValue::IsObject() const
{
    return JsonOf(*this).is_object();
}

bool DataValue::AsBool() const
{
    return JsonOf(*this).get<bool>();
}

// Other numbers are converted without an error: 2.7 gives 2.
std::int64_t DataValue::AsInt64() const
{
    return JsonOf(*this).get<std::int64_t>();
}

std::uint64_t DataValue::AsUint64() const
{
    return JsonOf(*this).get<std::uint64_t>();
}

double DataValue::AsDouble() const
{
    return JsonOf(*this).get<double>();
}

// The reference points into the JSON node and lasts no longer than that string does.
const std::string& DataValue::AsString() const
{
    return JsonOf(*this).get_ref<const std::string&>();
}

std::size_t DataValue::Size() const
{
    return JsonOf(*this).size();
}

// nlohmann-json does not check the index of a constant array, so it must be below Size().
DataValue DataValue::operator[](std::size_t index) const
{
    return DataValueAccess::Element(*this, JsonOf(*this)[index]);
}

} // namespace engine
