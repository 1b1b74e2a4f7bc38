/*
 * Picks by type, at compile time, how a value becomes JSON text and how text or a property tree
 * becomes a value. Fields::Add stores closures that lead into WriteValue, ReadFromProperty and
 * ReadFromTree; when these meet a record, they pass its descriptor to the record functions, which
 * call the closures of its fields in turn. DescriptorOf builds that descriptor on first use.
 * Records behind a shared_ptr are written by their run-time type, found in the reflection
 * registry, and read by their type tag. A value whose text does not parse is logged and reset to
 * its default.
 */
#pragma once

#include "kit/core/json/JsonEnum.h"
#include "kit/core/json/JsonFields.h"
#include "kit/core/json/JsonParser.h"
#include "kit/core/json/JsonUtility.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include "base/Utf8.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// The object mapper: values to JSON text and property trees to values, driven by the field
// tables of record types.
namespace Tavelund::Serialization::Json {

// A time span at the platform's resolution of 100 ns; any std::chrono duration maps the same way.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
// A date-time: a point on the system clock, written in UTC.
using DateTime = std::chrono::system_clock::time_point;

// Member that carries the qualified type name. It is written ahead of the fields, and ResolveTag
// looks it up on reading, so a field should not use this name.
inline constexpr std::string_view EncodedTypeKey = "core_InstanceType";
inline constexpr std::string_view EncodedValueKey = "core_InstanceValue";

namespace detail {

// These traits let the if constexpr chains below recognise a template such as std::vector whatever
// its arguments are.
template<class T> struct IsVector : std::false_type {
};
template<class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {
};
template<class T> struct IsMap : std::false_type {
};
template<class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {
};
template<class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {
};
template<class T> struct IsSharedPtr : std::false_type {
};
template<class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
};
// Pointers whose target can be made from a single piece of text, so ReadFromProperty can allocate
// and fill them.
template<class T> struct IsScalarPointer : std::false_type {
};
template<class U>
struct IsScalarPointer<std::shared_ptr<U>>
    : std::bool_constant<std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string>> {
};
template<class T> struct IsOptional : std::false_type {
};
template<class U> struct IsOptional<std::optional<U>> : std::true_type {
};

// Types handled as characters rather than as small integers. Others, such as signed char or
// uint8_t, take the integer path.
template<class T>
inline constexpr bool IsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;
template<class T> struct IsDuration : std::false_type {
};
template<class R, class P> struct IsDuration<std::chrono::duration<R, P>> : std::true_type {
};
template<class T> struct IsSystemTime : std::false_type {
};
template<class D> struct IsSystemTime<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {
};
// Date-times and time spans: written as quoted text, read back from it.
template<class T> inline constexpr bool IsTimeValue = IsDuration<T>::value || IsSystemTime<T>::value;
// Types that have a text form in both ScalarText and ParseScalar. The same condition decides which
// types may be map keys.
template<class T>
inline constexpr bool IsScalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || IsTimeValue<T>;
// Depends on the template argument, so a static_assert using it fires only when that branch is
// instantiated for a type.
template<class> inline constexpr bool AlwaysFalse = false;

using Data::PropertyTree;
using Property = PropertyTree::Property;

// An unregistered type falls back to the compiler's own name for it, so the result suits messages
// rather than stored data.
template<class T> std::string TypeNameText()
{
    const auto* type = Utility::ReflectionUtility::TypeOf<T>();
    return type ? type->QualifiedName() : typeid(T).name();
}

void AppendKey(std::string& out, std::string_view key);
void WriteRecordBody(const void* object, const RecordDescriptor& descriptor, const Utility::TypeInfo* type, bool tagDue,
    SerializationArgs& args);
void ReadRecordBody(void* object, const RecordDescriptor& descriptor, const std::shared_ptr<PropertyTree>& tree);
// The tagged type when it is `requested` or a registered subtype of it; any other tag is
// ignored with a warning, since tags arrive in server and platform answers.
const Utility::TypeInfo* ResolveTag(
    const PropertyTree& tree, const Utility::TypeInfo* requested, std::string_view requestedName);
void ReportUnparsable(std::string_view fieldName, std::string_view text);
// "yyyy-MM-ddTHH:mm:ss" in UTC, and its reading (a date alone, a fraction and a "Z" are accepted).
std::string DateTimeText(std::chrono::sys_seconds value);
bool ParseDateTime(std::string_view text, std::chrono::sys_seconds& out, TimeSpan& fraction);
// "[-][d.]hh:mm:ss[.fffffff]", and its reading ("d", "hh:mm" and shorter fractions are accepted).
std::string TimeSpanText(TimeSpan value);
bool ParseTimeSpan(std::string_view text, TimeSpan& out);
bool ParseBool(std::string_view text, bool& out);
bool ParseFloating(std::string_view text, double& out);
std::string_view TrimSpace(std::string_view text);

// Gives the bare text without quotes, which callers add where the value or map key needs them.
// Characters come out as their code, so 'A' gives 65, and an enum value without a name comes out
// as its number.
template<class T> std::string ScalarText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (IsCharacter<T>)
        return std::to_string(static_cast<uint32_t>(static_cast<std::make_unsigned_t<T>>(value)));
    else if constexpr (std::is_floating_point_v<T>)
        return JsonUtility::NumberText(static_cast<double>(value), std::is_same_v<T, float>);
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_enum_v<T>)
        return EnumName(value).value_or(std::to_string(static_cast<int64_t>(value)));
    else if constexpr (IsDuration<T>::value)
        return TimeSpanText(std::chrono::duration_cast<TimeSpan>(value));
    else if constexpr (IsSystemTime<T>::value)
        return DateTimeText(std::chrono::floor<std::chrono::seconds>(value));
    else
        return JsonUtility::Escape(value);
}

// The whole text must be one number in the range of T: "12a" and "1.0" fail, and so does "300" for
// a uint8_t. After a failure the output may still hold the leading digits.
template<class T> bool ParseInteger(std::string_view text, T& out)
{
    text = TrimSpace(text);
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Strings are taken as they are, without trimming. When this returns false the output may already
// have been overwritten, so callers must not rely on its old value.
template<class T> bool ParseScalar(std::string_view text, T& out)
{
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text, out);
    } else if constexpr (IsCharacter<T>) {
        std::u32string decoded = base::DecodeUtf8(text);
        // A single character that fits T is taken as itself before a numeric code is tried: "A"
        // and "65" both give 'A', while "7" gives the character '7'.
        if (decoded.size() == 1 && decoded[0] <= std::numeric_limits<std::make_unsigned_t<T>>::max()) {
            out = static_cast<T>(decoded[0]);
            return true;
        }
        std::make_unsigned_t<T> code {};
        bool parsed = ParseInteger(text, code);
        out = static_cast<T>(code);
        return parsed;
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0;
        bool parsed = ParseFloating(text, value);
        out = static_cast<T>(value);
        return parsed;
    } else if constexpr (std::is_integral_v<T>) {
        return ParseInteger(text, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number {};
        // Numbers are tried before names and are not checked against the declared enumerators.
        if (ParseInteger(text, number)) {
            out = static_cast<T>(number);
            return true;
        }
        auto named = EnumFromName<T>(TrimSpace(text));
        if (named) out = *named;
        return named.has_value();
    } else if constexpr (IsDuration<T>::value) {
        TimeSpan span {};
        if (!ParseTimeSpan(text, span)) return false;
        // A coarser target type loses the remainder: "00:00:01.5" read into whole seconds gives 1.
        out = std::chrono::duration_cast<T>(span);
        return true;
    } else if constexpr (IsSystemTime<T>::value) {
        std::chrono::sys_seconds seconds {};
        TimeSpan fraction {};
        if (!ParseDateTime(text, seconds, fraction)) return false;
        out = std::chrono::time_point_cast<typename T::duration>(seconds + fraction);
        return true;
    } else {
        return false;
    }
}

// The field is null for elements of vectors and maps, so a field's markers do not reach them. The
// last argument says that the declared type was abstract; its default value may stand only on this
// declaration.
template<class T>
void WriteValue(const T& value, const FieldDescriptor* field, SerializationArgs& args, bool declaredAbstract = false);

template<class U>
void WritePointee(const U& object, const FieldDescriptor* field, SerializationArgs& args, bool declaredAbstract)
{
    const auto& registry = Utility::ReflectionUtility::Registry();
    const void* target = &object;
    const RecordDescriptor* descriptor = nullptr;
    // For a polymorphic type, typeid gives the type of the actual object, not the declared one.
    const Utility::TypeInfo* type = registry.Find(std::type_index(typeid(object)));
    if constexpr (std::is_polymorphic_v<U>) {
        if (typeid(object) != typeid(U)) {
            const auto* attribute = type ? type->template GetAttribute<JsonRecordAttribute>() : nullptr;
            if (attribute) {
                descriptor = &attribute->descriptor();
                // The derived type's field writers expect the address of the complete object,
                // which can differ from that of its base part under multiple inheritance.
                target = dynamic_cast<const void*>(&object);
            } else {
                Logging::Log::ErrorFormat("Type {0} has no JSON fields registered; it is written as {1}",
                    typeid(object).name(), TypeNameText<U>());
                // The tag has to name the type whose fields are written, so it falls back to the
                // declared type together with them.
                type = registry.Find<U>();
            }
        }
    }
    if (!descriptor) descriptor = &DescriptorOf<U>();
    // An abstract declared type always asks for a tag, since a reader could not create the object
    // without it. A derived object behind a concrete base is tagged only if its record or the
    // field asks for it.
    bool tagDue = descriptor->encodeInstanceType || declaredAbstract ||
        (field && field->Has(EncodeInstanceTypeToJson | GenericObject));
    WriteRecordBody(target, *descriptor, type, tagDue, args);
}

template<class T>
void WriteValue(const T& value, const FieldDescriptor* field, SerializationArgs& args, bool declaredAbstract)
{
    std::string& out = args.buffer;
    bool asString = field && field->Has(SerializeToJsonAsString);
    if constexpr (std::is_same_v<T, std::string>) {
        out += '"';
        JsonUtility::AppendEscaped(out, value);
        out += '"';
    } else if constexpr (std::is_enum_v<T>) {
        if (asString || EnumWrittenAsString<T>()) {
            out += '"';
            JsonUtility::AppendEscaped(out, ScalarText(value));
            out += '"';
        } else {
            out += std::to_string(static_cast<int64_t>(value));
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (asString) out += '"';
        out += ScalarText(value);
        if (asString) out += '"';
    } else if constexpr (IsTimeValue<T>) {
        out += '"';
        out += ScalarText(value);
        out += '"';
    } else if constexpr (std::is_same_v<T, std::shared_ptr<PropertyTree>>) {
        if (value)
            JsonParser::AppendJson(out, *value);
        else
            out += "null";
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(*value, field, args, declaredAbstract);
        else
            out += "null";
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        if (!value)
            out += "null";
        else if constexpr (JsonRecord<U>)
            WritePointee(*value, field, args, declaredAbstract || std::is_abstract_v<U>);
        else
            WriteValue(*value, field, args);
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        // The null keeps the surrounding document well formed when the map can't be written.
        if constexpr (!IsScalar<K>) {
            out += "null";
            Logging::Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!", TypeNameText<K>());
        } else {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value) {
                if (!first) out += ',';
                first = false;
                // JSON keys must be strings, so they are quoted whatever their type: an int key 1
                // with the value true gives {"1":true}.
                out += '"';
                out += ScalarText(key);
                out += "\":";
                WriteValue(element, nullptr, args, false);
            }
            out += '}';
        }
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            // std::vector<bool> may yield proxy objects; the cast turns them into bool so that
            // WriteValue deduces the right type.
            WriteValue(static_cast<const typename T::value_type&>(element), nullptr, args, false);
        }
        out += ']';
    } else if constexpr (JsonRecord<T>) {
        // A record held by value has exactly its declared type, so no run-time type lookup is
        // needed.
        const auto& descriptor = DescriptorOf<T>();
        bool tagDue = descriptor.encodeInstanceType || (field && field->Has(EncodeInstanceTypeToJson | GenericObject));
        WriteRecordBody(&value, descriptor, Utility::ReflectionUtility::TypeOf<T>(), tagDue, args);
    } else {
        static_assert(AlwaysFalse<T>, "type has no JSON form: give it a DescribeJson field table");
    }
}

// Declared early because ReadPointer and ReadFromTree call each other.
template<class T> void ReadFromTree(T& target, const std::shared_ptr<PropertyTree>& tree);

template<class T> void ReadFromProperty(T& target, const Property& property, std::string_view fieldName)
{
    const std::string& text = property.Value();
    // Comes before the type cases, so null empties pointers and optionals. It resets any other
    // target as well, a string included.
    if (text == "null") {
        target = T {};
        return;
    }
    if constexpr (IsScalar<T>) {
        if (!ParseScalar(text, target)) {
            ReportUnparsable(fieldName, text);
            // A failed parse may leave a partial value, so the target is reset and does not keep
            // its earlier content either.
            target = T {};
        }
    } else if constexpr (IsOptional<T>::value) {
        // Text that doesn't parse leaves the optional holding a default value, not empty: "abc"
        // for an optional int reports an error and gives 0.
        typename T::value_type value {};
        ReadFromProperty(value, property, fieldName);
        target = std::move(value);
    } else if constexpr (IsScalarPointer<T>::value) {
        auto value = std::make_shared<typename T::element_type>();
        ReadFromProperty(*value, property, fieldName);
        target = std::move(value);
    } else {
        // Vectors, maps and records can't be built from a single text value, so they are reported
        // and reset.
        ReportUnparsable(fieldName, text);
        target = T {};
    }
}

template<class U> void ReadPointer(std::shared_ptr<U>& target, const std::shared_ptr<PropertyTree>& tree)
{
    if constexpr (std::is_same_v<U, PropertyTree>) {
        // The target shares the tree with the document instead of copying it, so a change made
        // through one is seen through the other.
        target = tree;
    } else if constexpr (JsonRecord<U>) {
        const auto* tagged = ResolveTag(*tree, Utility::ReflectionUtility::TypeOf<U>(), TypeNameText<U>());
        // A tag naming U itself needs no registry instance and takes the ordinary path below.
        if (tagged && tagged->Index() != std::type_index(typeid(U))) {
            auto instance = Utility::ReflectionUtility::CreateInstance(tagged);
            const auto* attribute = tagged->template GetAttribute<JsonRecordAttribute>();
            if (auto typed = instance.template As<U>(); typed && attribute) {
                // The field table belongs to the tagged type, so it gets the created object itself
                // and not the pointer converted to U. The target is replaced only once reading is
                // done.
                ReadRecordBody(instance.object.get(), attribute->descriptor(), tree);
                target = std::move(typed);
                return;
            }
            // After this message the code goes on and tries a plain U, so a usable base still gets
            // the fields it knows.
            Logging::Log::ErrorFormat("Could not create an instance of type {0}", tagged->QualifiedName());
        }
        if constexpr (!std::is_abstract_v<U> && std::is_default_constructible_v<U>) {
            auto made = std::make_shared<U>();
            ReadRecordBody(made.get(), DescriptorOf<U>(), tree);
            target = std::move(made);
        } else {
            // Reached for an abstract type when no usable tag came with the data; the pointer is
            // left empty.
            Logging::Log::ErrorFormat("Could not create an instance of type {0}", TypeNameText<U>());
            target.reset();
        }
    } else {
        auto made = std::make_shared<U>();
        ReadFromTree(*made, tree);
        target = std::move(made);
    }
}

template<class T> void ReadFromTree(T& target, const std::shared_ptr<PropertyTree>& tree)
{
    if constexpr (IsSharedPtr<T>::value) {
        ReadPointer(target, tree);
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value {};
        ReadFromTree(value, tree);
        target = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        target.clear();
        size_t index = 0;
        // Plain values are read first and nested objects or arrays after them, so an array mixing
        // both comes out with its plain values in front. Keys are ignored.
        for (const auto& [key, property] : tree->Properties()) {
            typename T::value_type element {};
            ReadFromProperty(element, *property, "array[" + std::to_string(index++) + "]");
            target.push_back(std::move(element));
        }
        for (const auto& [key, subtree] : tree->PropertyTrees()) {
            typename T::value_type element {};
            ReadFromTree(element, subtree);
            target.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        target.clear();
        // Texts that parse to the same key share one entry, and the one read later wins: "1" and
        // "+1" are the same int key.
        auto parseKey = [](const std::string& text) {
            typename T::key_type key {};
            if (!ParseScalar(text, key)) ReportUnparsable("key", text);
            return key;
        };
        for (const auto& [key, property] : tree->Properties())
            ReadFromProperty(target[parseKey(key)], *property, "value");
        for (const auto& [key, subtree] : tree->PropertyTrees())
            ReadFromTree(target[parseKey(key)], subtree);
    } else if constexpr (JsonRecord<T>) {
        // Called only for its warning about an unsuitable tag; the type of a record held by value
        // can't change.
        ResolveTag(*tree, Utility::ReflectionUtility::TypeOf<T>(), TypeNameText<T>());
        // Starts from a fresh value so that fields missing in the document get their defaults
        // rather than old content.
        target = T {};
        ReadRecordBody(&target, DescriptorOf<T>(), tree);
    } else {
        // A nested object or array where a scalar is expected resets the target without a report.
        target = T {};
    }
}

} // namespace detail

// The member may belong to a base class of T. The closures expect the record pointer to be the
// address of a T, which is why Fields::Base wraps them with a conversion first.
template<class T> template<class M, class C> typename Fields<T>::Options Fields<T>::Add(std::string name, M C::*member)
{
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    FieldDescriptor field;
    field.name = std::move(name);
    // Only the member pointer is captured. The descriptor comes in at call time because alias and
    // markers are set after this function returns, and because descriptors are copied or moved
    // into other tables.
    field.write = [member](const void* record, const FieldDescriptor& f, SerializationArgs& args) {
        detail::WriteValue(static_cast<const T*>(record)->*member, &f, args);
    };
    field.readProperty = [member](void* record, const Data::PropertyTree::Property& value, const FieldDescriptor& f) {
        detail::ReadFromProperty(static_cast<T*>(record)->*member, value, f.name);
    };
    field.readTree = [member](void* record, const std::shared_ptr<Data::PropertyTree>& tree) {
        detail::ReadFromTree(static_cast<T*>(record)->*member, tree);
    };
    ownFields.push_back(std::move(field));
    // Hands out an index because a later Add can reallocate the vector. The options still refer to
    // this builder, so they must be used before it is finished or destroyed.
    return Options(ownFields, ownFields.size() - 1);
}

// Built once, on first use, and kept until the program ends, so references and field pointers into
// it stay valid. DescribeJson must not ask for the descriptor of its own type, because that would
// re-enter the initialization of this static.
template<JsonRecord T> const RecordDescriptor& DescriptorOf()
{
    static const RecordDescriptor descriptor = [] {
        Fields<T> fields;
        if constexpr (DescribedRecord<T>) T::DescribeJson(fields);
        RecordDescriptor made = fields.Finish();
        // With these set, the record functions bypass the field table, which may be empty for a
        // type without DescribeJson.
        if constexpr (std::is_base_of_v<ICustomJsonSerialization, T>) {
            made.customSerialize = [](const void* record) { return static_cast<const T*>(record)->Serialize(); };
            made.customDeserialize = [](void* record, const std::shared_ptr<Data::PropertyTree>& tree) {
                static_cast<T*>(record)->Deserialize(tree);
            };
        }
        // Fields::Base copies fields but no callbacks; a derived record gets its own here by
        // inheritance, so one read through the field table calls it once.
        if constexpr (std::is_base_of_v<IDeserializationCallback, T>)
            made.afterRead = [](void* record) { static_cast<T*>(record)->OnDeserialization(); };
        return made;
    }();
    return descriptor;
}

} // namespace Tavelund::Serialization::Json
