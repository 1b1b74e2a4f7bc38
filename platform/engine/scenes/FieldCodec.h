#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/scenes/ActionList.h"
#include "platform/engine/scenes/DataValue.h"
#include "platform/engine/scenes/Prefab.h"

namespace engine {

class ComponentRegistry;
class Object;
struct TypeInfo;

// A field value in data that does not fit the field; the field keeps its default.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a reference text led to once the whole tree was built.
struct ResolvedReference {
    RefTarget* target = nullptr; // the object, the named component, or the asset
    Object* object = nullptr; // the object, for object paths
    bool typed = false; // the text named a component type after '#'
};

// What field readers need while a scene, prefab or asset is read.
class LoadContext {
public:
    // `assign` gets the target after the tree is complete and answers whether it fits the field.
    using Assign = std::function<bool(const ResolvedReference&)>;

    virtual ~LoadContext() = default;
    virtual void Reference(std::string text, Assign assign) = 0;
    virtual Prefab LoadPrefab(std::string_view name) = 0;
    virtual const ComponentRegistry& Registry() const = 0;
    virtual void Error(std::string_view message) = 0;
};

// Pointer identity from the objects of an original tree to those of its copy.
struct RefRemap {
    const ComponentRegistry& registry;
    std::unordered_map<const RefTarget*, RefTarget*> targets;

    RefTarget* Find(const RefTarget* original) const
    {
        auto found = targets.find(original);
        return found == targets.end() ? nullptr : found->second;
    }
};

void ReadRecord(std::type_index type, void* record, const DataValue& value, LoadContext& context);
void RemapRecord(std::type_index type, void* record, const RefRemap& remap);
void ReadActionList(ActionList& list, const DataValue& value, LoadContext& context);
void RemapActionList(ActionList& list, const RefRemap& remap);

template<class T> const RefTarget* AsRefTarget(const T* target)
{
    if constexpr (std::is_base_of_v<RefTarget, T>)
        return target;
    else
        return dynamic_cast<const RefTarget*>(target);
}

// Reads a field's value in data into the field, and points its references into a copied tree.
// Registered record types (plain structs with their own field list) nest as objects.
template<class V> struct FieldCodec {
    static void Read(V& out, const DataValue& value, LoadContext& context)
    {
        if constexpr (std::is_same_v<V, bool>) {
            if (!value.IsBool()) throw FieldError("expected true or false");
            out = value.AsBool();
        } else if constexpr (std::is_enum_v<V>) {
            using Underlying = std::underlying_type_t<V>;
            Underlying number {};
            FieldCodec<Underlying>::Read(number, value, context);
            out = static_cast<V>(number);
        } else if constexpr (std::is_integral_v<V>) {
            if (!value.IsInteger()) throw FieldError("expected a whole number");
            bool fits = value.IsUnsigned() ? std::in_range<V>(value.AsUint64()) : std::in_range<V>(value.AsInt64());
            if (!fits) throw FieldError("number out of range");
            out = value.As<V>();
        } else if constexpr (std::is_floating_point_v<V>) {
            if (!value.IsNumber()) throw FieldError("expected a number");
            out = value.As<V>();
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!value.IsString()) throw FieldError("expected a text");
            out = value.AsString();
        } else {
            ReadRecord(typeid(V), &out, value, context);
        }
    }

    static void Remap(V& field, const RefRemap& remap)
    {
        if constexpr (std::is_class_v<V> && !std::is_same_v<V, std::string>)
            RemapRecord(typeid(V), &field, remap);
        else
            (void)field, (void)remap;
    }
};

template<glm::length_t N, class T, glm::qualifier Q> struct FieldCodec<glm::vec<N, T, Q>> {
    static void Read(glm::vec<N, T, Q>& out, const DataValue& value, LoadContext& context)
    {
        if (!value.IsArray() || value.Size() != static_cast<size_t>(N))
            throw FieldError("expected an array of " + std::to_string(N) + " numbers");
        glm::vec<N, T, Q> read {};
        for (glm::length_t i = 0; i < N; ++i)
            FieldCodec<T>::Read(read[i], value[static_cast<size_t>(i)], context);
        out = read;
    }
    static void Remap(glm::vec<N, T, Q>&, const RefRemap&) { }
};

// [x, y, z] Euler angles in degrees (z, then x, then y), or an [x, y, z, w] quaternion.
template<> struct FieldCodec<glm::quat> {
    static void Read(glm::quat& out, const DataValue& value, LoadContext& context);
    static void Remap(glm::quat&, const RefRemap&) { }
};

glm::quat RotationFromEuler(glm::vec3 degrees);

template<class T> struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& out, const DataValue& value, LoadContext& context)
    {
        out.Reset();
        if (value.IsNull() || (value.IsString() && value.AsString().empty())) return;
        if (!value.IsString()) throw FieldError("expected a reference text");
        Ref<T>* field = &out;
        context.Reference(std::string(value.AsString()), [field](const ResolvedReference& resolved) {
            if (T* found = dynamic_cast<T*>(resolved.target)) {
                *field = Ref<T>(found);
                return true;
            }
            if (resolved.object && !resolved.typed)
                if (T* found = FirstComponent(*resolved.object)) {
                    *field = Ref<T>(found);
                    return true;
                }
            return false;
        });
    }
    static void Remap(Ref<T>& field, const RefRemap& remap)
    {
        if (T* current = field.Get())
            if (RefTarget* copy = remap.Find(AsRefTarget(current))) field = Ref<T>(dynamic_cast<T*>(copy));
    }

private:
    static T* FirstComponent(Object& object);
};

template<class E> struct FieldCodec<std::vector<E>> {
    static void Read(std::vector<E>& out, const DataValue& value, LoadContext& context)
    {
        if (!value.IsArray()) throw FieldError("expected an array");
        // Sized first: deferred references point into the elements. An element that does not
        // fit keeps its default and the first such fault is reported once all are read.
        out.assign(value.Size(), E {});
        std::string fault;
        for (size_t i = 0; i < value.Size(); ++i) {
            try {
                FieldCodec<E>::Read(out[i], value[i], context);
            } catch (const FieldError& error) {
                if (fault.empty()) fault = "element " + std::to_string(i) + ": " + error.what();
            }
        }
        if (!fault.empty()) throw FieldError(fault);
    }
    static void Remap(std::vector<E>& field, const RefRemap& remap)
    {
        for (E& element : field)
            FieldCodec<E>::Remap(element, remap);
    }
};

template<> struct FieldCodec<Prefab> {
    static void Read(Prefab& out, const DataValue& value, LoadContext& context);
    static void Remap(Prefab&, const RefRemap&) { }
};

template<> struct FieldCodec<ActionList> {
    static void Read(ActionList& out, const DataValue& value, LoadContext& context)
    {
        ReadActionList(out, value, context);
    }
    static void Remap(ActionList& field, const RefRemap& remap) { RemapActionList(field, remap); }
};

} // namespace engine

#include "platform/engine/objects/Object.h"

template<class T> T* engine::FieldCodec<engine::Ref<T>>::FirstComponent(Object& object)
{
    if constexpr (std::is_same_v<T, Object> || std::is_same_v<T, RefTarget>)
        return nullptr;
    else
        return object.GetComponent<T>();
}
