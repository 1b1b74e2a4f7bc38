#pragma once

#include "kit/core/json/ICustomJsonSerialization.h"
#include "kit/core/json/PropertyTree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavelund::Serialization::Json {

// Field markers; a serializer can leave out the fields bearing any of a set of them.
enum JsonMarker : uint32_t {
    NoMarker = 0,
    SerializeToJsonAsString = 1 << 0,
    EncodeInstanceTypeToJson = 1 << 1,
    GenericObject = 1 << 2,
    DontSerializeToConfig = 1 << 3,
};

struct SerializationArgs {
    std::string& buffer;
    uint32_t excludedMarkers = NoMarker;
};

struct FieldDescriptor {
    std::string name;
    std::string alias;
    uint32_t markers = NoMarker;

    std::string_view Key() const { return alias.empty() ? std::string_view(name) : std::string_view(alias); }
    bool Has(uint32_t marker) const { return (markers & marker) != 0; }

    std::function<void(const void* record, const FieldDescriptor& field, SerializationArgs& args)> write;
    std::function<void(void* record, const Data::PropertyTree::Property& value, const FieldDescriptor& field)>
        readProperty;
    std::function<void(void* record, const std::shared_ptr<Data::PropertyTree>& tree)> readTree;
};

// The fields of one record type: own fields in declaration order, then its bases' fields.
struct RecordDescriptor {
    std::vector<FieldDescriptor> fields;
    bool encodeInstanceType = false;
    std::function<std::shared_ptr<Data::PropertyTree>(const void*)> customSerialize;
    std::function<void(void*, const std::shared_ptr<Data::PropertyTree>&)> customDeserialize;
    std::function<void(void*)> afterRead;

    // The first field named `key`, else the first whose alias is `key`.
    const FieldDescriptor* FieldForKey(std::string_view key) const;

    std::unordered_map<std::string, size_t> byName;
    std::unordered_map<std::string, size_t> byAlias;
};

template<class T> class Fields;

template<class T>
concept DescribedRecord = requires(Fields<T>& fields)
{
    T::DescribeJson(fields);
};

template<class T>
concept JsonRecord = DescribedRecord<T> || std::is_base_of_v<ICustomJsonSerialization, T>;

template<JsonRecord T> const RecordDescriptor& DescriptorOf();

// Registry attribute that lets the mapper write and read a type it only meets at run time
// (through a base pointer or a type tag).
struct JsonRecordAttribute {
    const RecordDescriptor& (*descriptor)();
};

template<JsonRecord T> JsonRecordAttribute JsonRecordOf()
{
    return { &DescriptorOf<T> };
}

// Builder handed to `static void DescribeJson(Fields<T>&)` of a record type.
template<class T> class Fields {
public:
    class Options {
    public:
        Options(std::vector<FieldDescriptor>& fields, size_t index) : fields(fields), index(index) { }
        Options& Alias(std::string alias)
        {
            fields[index].alias = std::move(alias);
            return *this;
        }
        Options& Marker(uint32_t marker)
        {
            fields[index].markers |= marker;
            return *this;
        }
        Options& AsString() { return Marker(SerializeToJsonAsString); }
        Options& EncodeInstanceType() { return Marker(EncodeInstanceTypeToJson); }

    private:
        std::vector<FieldDescriptor>& fields;
        size_t index;
    };

    template<class M, class C> Options Add(std::string name, M C::*member);

    // Fields of base B come after all own fields, whatever the order of the calls.
    template<DescribedRecord B> void Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        for (const auto& field : DescriptorOf<B>().fields) {
            FieldDescriptor adapted = field;
            adapted.write = [write = field.write](
                                const void* record, const FieldDescriptor& f, SerializationArgs& args) {
                write(static_cast<const B*>(static_cast<const T*>(record)), f, args);
            };
            adapted.readProperty = [read = field.readProperty](void* record, const Data::PropertyTree::Property& value,
                                       const FieldDescriptor& f) {
                read(static_cast<B*>(static_cast<T*>(record)), value, f);
            };
            adapted.readTree = [read = field.readTree](void* record, const std::shared_ptr<Data::PropertyTree>& tree) {
                read(static_cast<B*>(static_cast<T*>(record)), tree);
            };
            baseFields.push_back(std::move(adapted));
        }
    }

    // The record is always written with its type tag.
    void EncodeInstanceType() { encodeInstanceType = true; }

    RecordDescriptor Finish()
    {
        RecordDescriptor descriptor;
        descriptor.fields = std::move(ownFields);
        for (auto& field : baseFields)
            descriptor.fields.push_back(std::move(field));
        descriptor.encodeInstanceType = encodeInstanceType;
        for (size_t i = 0; i < descriptor.fields.size(); ++i) {
            descriptor.byName.try_emplace(descriptor.fields[i].name, i);
            if (!descriptor.fields[i].alias.empty()) descriptor.byAlias.try_emplace(descriptor.fields[i].alias, i);
        }
        return descriptor;
    }

private:
    std::vector<FieldDescriptor> ownFields;
    std::vector<FieldDescriptor> baseFields;
    bool encodeInstanceType = false;
};

} // namespace Tavelund::Serialization::Json
