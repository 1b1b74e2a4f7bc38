#pragma once

#include <memory>

namespace Tavelund::Data {
class PropertyTree;
}

namespace Tavelund::Serialization::Json {

// A record that writes and reads itself as a property tree instead of by its fields.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual std::shared_ptr<Data::PropertyTree> Serialize() const = 0;
    virtual void Deserialize(const std::shared_ptr<Data::PropertyTree>& tree) = 0;
};

// Called after every field of a freshly read record is set.
class IDeserializationCallback {
public:
    virtual ~IDeserializationCallback() = default;
    virtual void OnDeserialization() = 0;
};

} // namespace Tavelund::Serialization::Json
