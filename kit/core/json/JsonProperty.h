#pragma once

#include "kit/core/json/SmartProperty.h"

#include <string>

namespace Tavelund::Data {

enum class JsonObjectType { String = 0, Object = 1, Number = 2, Boolean = 3, Array = 4, Null = 5 };

// A text property made by the JSON reader; it remembers what kind of value the text was.
class JsonProperty final : public SmartProperty<std::string> {
public:
    JsonProperty(std::string value, JsonObjectType type) : SmartProperty(std::move(value)), objectType(type) { }

    JsonObjectType ObjectType() const { return objectType; }
    void SetObjectType(JsonObjectType type) { objectType = type; }
    bool EnquoteValue() const { return objectType == JsonObjectType::String; }

private:
    JsonObjectType objectType;
};

// The kind of any tree property: plain text properties count as String.
JsonObjectType ObjectTypeOf(const SmartProperty<std::string>& property);

} // namespace Tavelund::Data
