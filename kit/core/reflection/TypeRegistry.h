#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavelund::Utility {

// What the kit knows about a registered type: the names configuration files and JSON type
// tags use, its bases, a factory and free-form attributes.
class TypeInfo {
public:
    const std::string& FullName() const { return fullName; }
    const std::string& ModuleName() const { return moduleName; }
    // "Namespace.Type, Module": the form written into configuration and type tags.
    std::string QualifiedName() const { return fullName + ", " + moduleName; }
    std::type_index Index() const { return index; }
    bool IsAbstract() const { return isAbstract; }
    bool IsInterface() const { return isInterface; }
    const std::vector<const TypeInfo*>& Bases() const { return bases; }
    const std::vector<std::string>& FormerNames() const { return formerNames; }
    bool CanCreateInstance() const { return static_cast<bool>(factory); }

    // True for the type itself and every registered ancestor.
    bool InheritsOrImplements(const TypeInfo* base) const;
    // Turns a pointer to an object of exactly this type into a pointer to `ancestor`.
    void* UpcastTo(void* object, const TypeInfo* ancestor) const;

    template<class A> const A* GetAttribute() const
    {
        for (const auto& attribute : attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }

private:
    template<class T> friend class TypeRegistration;
    friend class TypeRegistry;
    friend class ReflectionUtility;

    explicit TypeInfo(std::type_index index) : index(index) { }

    std::string fullName;
    std::string moduleName;
    std::type_index index;
    bool isAbstract = false;
    bool isInterface = false;
    std::vector<const TypeInfo*> bases;
    std::vector<std::pair<const TypeInfo*, std::function<void*(void*)>>> ancestors;
    std::vector<std::string> formerNames;
    std::function<std::shared_ptr<void>()> factory;
    std::vector<std::any> attributes;
};

class TypeRegistry;

// Fluent registration of one type; bases must be registered before the types deriving from them.
template<class T> class TypeRegistration {
public:
    TypeRegistration(TypeRegistry& registry, TypeInfo& info) : registry(registry), info(info) { }

    template<class B> TypeRegistration& Base();

    TypeRegistration& Interface()
    {
        info.isInterface = true;
        return *this;
    }

    TypeRegistration& FormerlyKnownAs(std::string previousName);

    template<class A> TypeRegistration& Attribute(A attribute)
    {
        info.attributes.emplace_back(std::move(attribute));
        return *this;
    }

    const TypeInfo& Info() const { return info; }

private:
    TypeRegistry& registry;
    TypeInfo& info;
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The first registration of a full name wins; a later one with the same name is still
    // reachable by its C++ type.
    template<class T> TypeRegistration<T> Register(std::string fullName, std::string moduleName)
    {
        auto& info = Add(std::type_index(typeid(T)), std::move(fullName), std::move(moduleName));
        info.isAbstract = std::is_abstract_v<T>;
        info.ancestors.emplace_back(&info, [](void* object) { return object; });
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        return TypeRegistration<T>(*this, info);
    }

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index index) const;
    template<class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }

    const std::vector<const TypeInfo*>& Types() const { return ordered; }

    // Stripped previous name -> stripped qualified current name.
    void AddFormerName(const TypeInfo& type, std::string_view previousName);
    const std::string* FindFormerName(std::string_view strippedPreviousName) const;

private:
    TypeInfo& Add(std::type_index index, std::string fullName, std::string moduleName);

    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byIndex;
    std::unordered_map<std::string, std::string> formerNames;
};

template<class T> template<class B> TypeRegistration<T>& TypeRegistration<T>::Base()
{
    static_assert(std::is_base_of_v<B, T>, "a registered base must be a base class");
    const TypeInfo* base = registry.Find<B>();
    if (!base) throw std::logic_error("Base of " + info.fullName + " is registered after it");
    info.bases.push_back(base);
    for (const auto& [ancestor, cast] : base->ancestors) {
        info.ancestors.emplace_back(
            ancestor, [cast](void* object) { return cast(static_cast<B*>(static_cast<T*>(object))); });
    }
    return *this;
}

template<class T> TypeRegistration<T>& TypeRegistration<T>::FormerlyKnownAs(std::string previousName)
{
    info.formerNames.push_back(previousName);
    registry.AddFormerName(info, previousName);
    return *this;
}

} // namespace Tavelund::Utility
