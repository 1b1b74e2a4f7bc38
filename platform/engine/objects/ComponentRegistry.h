#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scenes/ActionList.h"
#include "platform/engine/scenes/DataAsset.h"
#include "platform/engine/scenes/FieldCodec.h"

namespace engine {

class Component;

// One registered field. Its accessors are plain functions made for the field's type, with the
// member kept as bytes beside them: no closure per field, and little code per registered type.
class FieldInfo {
public:
    template<class C, class V, class Owner> static FieldInfo Of(std::string name, V Owner::*member)
    {
        static_assert(sizeof member <= sizeof(Member), "a data member pointer is one offset");
        FieldInfo field(std::move(name));
        std::memcpy(field.member_.data(), &member, sizeof member);
        field.read_ = [](const Member& bytes, void* instance, const DataValue& value, LoadContext& context) {
            FieldCodec<V>::Read(static_cast<C*>(instance)->*MemberOf<V, Owner>(bytes), value, context);
        };
        field.copy_ = [](const Member& bytes, void* instance, const void* source) {
            auto member = MemberOf<V, Owner>(bytes);
            static_cast<C*>(instance)->*member = static_cast<const C*>(source)->*member;
        };
        field.remap_ = [](const Member& bytes, void* instance, const RefRemap& remap) {
            FieldCodec<V>::Remap(static_cast<C*>(instance)->*MemberOf<V, Owner>(bytes), remap);
        };
        return field;
    }

    std::string name;

    // `instance` points at the declaring type.
    void Read(void* instance, const DataValue& value, LoadContext& context) const
    {
        read_(member_, instance, value, context);
    }
    void Copy(void* instance, const void* source) const { copy_(member_, instance, source); }
    void Remap(void* instance, const RefRemap& remap) const { remap_(member_, instance, remap); }

private:
    using Member = std::array<unsigned char, sizeof(int FieldInfo::*)>;

    explicit FieldInfo(std::string name) : name(std::move(name)) { }

    template<class V, class Owner> static V Owner::*MemberOf(const Member& bytes)
    {
        V Owner::*member;
        std::memcpy(&member, bytes.data(), sizeof member);
        return member;
    }

    Member member_ {};
    void (*read_)(const Member&, void*, const DataValue&, LoadContext&) = nullptr;
    void (*copy_)(const Member&, void*, const void*) = nullptr;
    void (*remap_)(const Member&, void*, const RefRemap&) = nullptr;
};

struct MethodInfo {
    std::string name;
    bool takesReference = false; // its argument is an object, component or asset
    void (*invoke)(RefTarget& target, const ActionArg& arg) = nullptr;
};

enum class TypeKind { Object, Component, Asset, Record };

// A registered type: its name in data, what it derives from, how to make one, its fields and
// the methods data may call.
struct TypeInfo {
    TypeInfo(std::string name, TypeKind kind, std::type_index type) : name(std::move(name)), kind(kind), type(type) { }

    std::string name;
    TypeKind kind;
    std::type_index type;
    const TypeInfo* base = nullptr;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<DataAsset> (*makeAsset)() = nullptr;
    // The instance as this type, or nullptr; not for records.
    void* (*cast)(RefTarget&) = nullptr;
    // Filled while the type registers; fixed afterwards, so pointers to them stay valid.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Its own first, then its bases'.
    const MethodInfo* FindMethod(std::string_view method) const;
};

class ComponentRegistry;
const TypeInfo* FindRegistered(const ComponentRegistry& registry, std::type_index type);

namespace detail {

template<class T> struct MemberArgs;
template<class R, class Owner> struct MemberArgs<R (Owner::*)()> {
    using Owning = Owner;
    using Arg = void;
};
template<class R, class Owner> struct MemberArgs<R (Owner::*)() const> : MemberArgs<R (Owner::*)()> {
};
template<class R, class Owner, class A> struct MemberArgs<R (Owner::*)(A)> {
    using Owning = Owner;
    using Arg = std::remove_cvref_t<A>;
};
template<class R, class Owner, class A> struct MemberArgs<R (Owner::*)(A) const> : MemberArgs<R (Owner::*)(A)> {
};

template<class A> inline constexpr bool IsReferenceArg = std::is_pointer_v<A>;
template<class T> inline constexpr bool IsReferenceArg<Ref<T>> = true;

} // namespace detail

// Fills in one registered type.
template<class C> class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, const ComponentRegistry& registry) : info_(info), registry_(registry) { }

    // A member of C or of one of its bases, read from the key `name`.
    template<class V, class Owner> TypeBuilder& Field(std::string name, V Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the registered type");
        info_.fields.push_back(FieldInfo::Of<C>(std::move(name), member));
        return *this;
    }

    // A member function taking nothing or one value (bool, number, enum, text, or the value as data gives it) or one
    // reference (T* or Ref<T>), callable from action lists and messages.
    template<auto M> TypeBuilder& Method(std::string name)
    {
        info_.methods.push_back(MakeMethod<M>(std::move(name)));
        return *this;
    }

    // Fields and methods of B, registered before, apply to this type too.
    template<class B> TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>);
        const TypeInfo* base = FindRegistered(registry_, typeid(B));
        if (!base) throw std::logic_error("the base of " + info_.name + " must be registered before it");
        info_.base = base;
        return *this;
    }

private:
    template<class A> static A Convert(const ActionArg& arg)
    {
        if constexpr (std::is_pointer_v<A>) {
            return dynamic_cast<A>(arg.reference.Get());
        } else if constexpr (detail::IsReferenceArg<A>) {
            using T = std::remove_reference_t<decltype(*std::declval<A>())>;
            return A(dynamic_cast<T*>(arg.reference.Get()));
        } else if constexpr (std::is_same_v<A, DataValue>) {
            return arg.value;
        } else if constexpr (std::is_same_v<A, std::string>) {
            if (!arg.value.IsString()) throw FieldError("the method expects a text");
            return std::string(arg.value.AsString());
        } else if constexpr (std::is_same_v<A, bool>) {
            if (!arg.value.IsBool()) throw FieldError("the method expects true or false");
            return arg.value.AsBool();
        } else if constexpr (std::is_enum_v<A> || std::is_arithmetic_v<A>) {
            if (!arg.value.IsNumber()) throw FieldError("the method expects a number");
            if constexpr (std::is_enum_v<A>)
                return static_cast<A>(arg.value.As<std::underlying_type_t<A>>());
            else
                return arg.value.As<A>();
        } else {
            static_assert(std::is_same_v<A, void>, "unsupported method argument type");
        }
    }

    template<auto M> static MethodInfo MakeMethod(std::string name)
    {
        using Traits = detail::MemberArgs<decltype(M)>;
        using A = typename Traits::Arg;
        static_assert(std::is_base_of_v<typename Traits::Owning, C>, "the method must belong to the registered type");
        MethodInfo method;
        method.name = std::move(name);
        if constexpr (std::is_void_v<A>) {
            method.invoke = [](RefTarget& target, const ActionArg&) { (dynamic_cast<C&>(target).*M)(); };
        } else {
            method.takesReference = detail::IsReferenceArg<A>;
            method.invoke = [](RefTarget& target, const ActionArg& arg) {
                (dynamic_cast<C&>(target).*M)(Convert<A>(arg));
            };
        }
        return method;
    }

    TypeInfo& info_;
    const ComponentRegistry& registry_;
};

// The types scene files, prefabs and assets may name. Each type describes itself in its own
// source; each library's registration function lists its types in a fixed order, called at
// start-up (the engine's own first):
//
//   void FloorStep::Describe(engine::ComponentRegistry& registry) {
//       registry.AddComponent<FloorStep>("FloorStep")
//           .Field("stepReward", &FloorStep::stepReward)
//           .Field("character", &FloorStep::character)   // Ref<SplineCharacter>
//           .Method<&FloorStep::CompleteStep>("CompleteStep");
//   }
//   void RegisterGameTypes(engine::ComponentRegistry& registry) {
//       FloorStep::Describe(registry);
//       BulldozerStep::Describe(registry);   // .Base<FloorStep>(), after its base
//   }
class ComponentRegistry {
public:
    ComponentRegistry();

    // A behaviour's type takes Behaviour's methods ("SetEnabled") unless given another base.
    // Abstract types and types without a public default constructor are registered for their
    // fields and methods only: data cannot make them.
    template<class C> TypeBuilder<C> AddComponent(std::string name)
    {
        static_assert(std::is_base_of_v<Component, C>);
        TypeInfo& info = Add(std::move(name), TypeKind::Component, typeid(C));
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            info.makeComponent = [] {
                auto component = std::make_unique<C>();
                Behaviour::PrepareHooks(*component);
                return std::unique_ptr<Component>(std::move(component));
            };
        info.cast = [](RefTarget& target) -> void* { return dynamic_cast<C*>(&target); };
        if constexpr (std::is_base_of_v<Behaviour, C> && !std::is_same_v<Behaviour, C>) info.base = Find<Behaviour>();
        return TypeBuilder<C>(info, *this);
    }

    template<class C> TypeBuilder<C> AddAsset(std::string name)
    {
        static_assert(std::is_base_of_v<DataAsset, C>);
        TypeInfo& info = Add(std::move(name), TypeKind::Asset, typeid(C));
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            info.makeAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<C>()); };
        info.cast = [](RefTarget& target) -> void* { return dynamic_cast<C*>(&target); };
        return TypeBuilder<C>(info, *this);
    }

    // A plain struct nested in fields as an object.
    template<class C> TypeBuilder<C> AddRecord(std::string name)
    {
        static_assert(std::is_default_constructible_v<C> && std::is_copy_assignable_v<C>);
        return TypeBuilder<C>(Add(std::move(name), TypeKind::Record, typeid(C)), *this);
    }

    template<class C> TypeBuilder<C> AddObjectType(std::string name)
    {
        TypeInfo& info = Add(std::move(name), TypeKind::Object, typeid(C));
        info.cast = [](RefTarget& target) -> void* { return dynamic_cast<C*>(&target); };
        return TypeBuilder<C>(info, *this);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template<class C> const TypeInfo* Find() const { return Find(std::type_index(typeid(C))); }
    // The registered type of an instance's most derived class, or nullptr.
    const TypeInfo* TypeOf(const RefTarget& instance) const { return Find(std::type_index(typeid(instance))); }

    // Reads `fields` (an object) into an instance of `type`; unknown keys other than
    // `ignored` ones are warned about, values that do not fit are logged and skipped.
    void ReadFields(const TypeInfo& type, RefTarget& instance, const DataValue& fields, LoadContext& context,
        std::initializer_list<std::string_view> ignored = {}) const;
    // Copies every registered field, bases first, then points copied references into the copy.
    void CopyFields(const TypeInfo& type, RefTarget& copy, RefTarget& original, const RefRemap& remap) const;

private:
    TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);

    std::deque<TypeInfo> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

} // namespace engine
