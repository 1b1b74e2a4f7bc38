/*
 * Builds the shared type registry on first use and resolves type names from configuration or type
 * tags to registered types. A lookup strips version details and the module, tries the current
 * name, then the former names, resolving generic arguments one by one. Creation and inheritance
 * queries work on the TypeInfo found this way. Registration functions wait in a pending list until
 * the first lookup and run immediately once the registry counts as built.
 */
#include "kit/core/reflection/ReflectionUtility.h"

#include "kit/core/json/JsonFields.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/reflection/KitCoreTypes.h"

#include <mutex>
#include <regex>
#include <stdexcept>

namespace Tavelund::Utility {

namespace {

struct RegistryState {
    // Recursive because a registration function may call Registry() on the same thread while
    // MutableRegistry still holds the lock.
    std::recursive_mutex mutex;
    TypeRegistry registry;
    std::vector<TypeRegistrationFunction> pending { &RegisterKitCoreTypes };
    bool built = false;
};

RegistryState& SharedRegistry()
{
    // A function-local static is constructed on first call, so AddTypeRegistration works even from
    // static initialisers in other source files.
    static RegistryState state;
    return state;
}

TypeRegistry& MutableRegistry()
{
    auto& state = SharedRegistry();
    std::lock_guard lock(state.mutex);
    if (!state.built) {
        state.built = true;
        // Registration functions may look types up, so the registry counts as built meanwhile.
        for (auto registration : state.pending)
            registration(state.registry);
        state.pending.clear();
    }
    return state.registry;
}

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view TypePartOf(std::string_view qualifiedName)
{
    // Cuts at the last comma: "N.T, M" gives "N.T".
    auto comma = qualifiedName.rfind(',');
    return comma == std::string_view::npos ? qualifiedName : TrimSpaces(qualifiedName.substr(0, comma));
}

// "[[A, M],[B, N]]" -> {"A, M", "B, N"}
std::vector<std::string> SplitGenericArguments(std::string_view arguments)
{
    // Depth 2 is the level of a whole argument, and deeper brackets stay in its text. "[[L[[A,
    // M]], N]]" therefore gives the single entry "L[[A, M]], N".
    std::vector<std::string> result;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == '[') {
            if (++depth == 2) start = i + 1;
        } else if (arguments[i] == ']') {
            // Compares the depth before lowering it, so this matches the bracket that closes an
            // argument, not the outer one.
            if (depth-- == 2) result.emplace_back(arguments.substr(start, i - start));
        }
    }
    return result;
}

} // namespace

void ReflectionUtility::AddTypeRegistration(TypeRegistrationFunction registration)
{
    auto& state = SharedRegistry();
    std::lock_guard lock(state.mutex);
    // The flag is set before the pending functions run, so a registration added by one of them
    // runs at once and does not grow `pending` during the loop over it.
    if (state.built)
        registration(state.registry);
    else
        state.pending.push_back(registration);
}

const TypeRegistry& ReflectionUtility::Registry()
{
    return MutableRegistry();
}

const TypeInfo* ReflectionUtility::GetType(std::string_view fullName)
{
    const auto& registry = Registry();
    if (const TypeInfo* type = registry.Find(fullName)) return type;
    // In a name ending with "]]" the last comma lies inside the generic arguments, as in "L[[A,
    // M]]", and cutting there would break it.
    if (fullName.find(',') != std::string_view::npos && !fullName.ends_with("]]"))
        return registry.Find(TypePartOf(fullName));
    return nullptr;
}

bool ReflectionUtility::TryGetType(std::string_view fullName, const TypeInfo*& type)
{
    type = GetType(fullName);
    return type != nullptr;
}

std::string ReflectionUtility::TypeNameOf(const std::type_info& type)
{
    const TypeInfo* registered = Registry().Find(std::type_index(type));
    return registered ? registered->FullName() : type.name();
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name)
{
    // Every match starts at one of these; most names hold none, and the pattern costs thousands
    // of steps a name.
    if (name.find(", Culture=") == std::string_view::npos && name.find(", PublicKeyToken=") == std::string_view::npos &&
        name.find(", Version=") == std::string_view::npos)
        return std::string(name);
    static const std::regex pattern(R"(, ((Culture|PublicKeyToken)=\w*)|(, Version=\d+.\d+.\d+.\d+))");
    return std::regex_replace(std::string(name), pattern, "");
}

const TypeInfo* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view typeName)
{
    if (typeName.empty()) return nullptr;
    std::string stripped = StripAssemblyFullyQualifiedTypeName(typeName);
    std::string_view name = TrimSpaces(stripped);
    std::string_view moduleName;
    // Splits off the module, which forms part of the former-name key. A name ending with "]]" has
    // no module after its arguments, so `moduleName` stays empty.
    if (!name.ends_with("]]")) {
        auto comma = name.rfind(',');
        if (comma != std::string_view::npos) {
            moduleName = TrimSpaces(name.substr(comma + 1));
            name = TrimSpaces(name.substr(0, comma));
        }
    }
    // A current name wins over a former one with the same spelling.
    if (const TypeInfo* type = GetType(name)) return type;
    // A plain array such as "N.T[]" is not generic and may come without a module.
    bool generic = name.find('[') != std::string_view::npos && !name.ends_with("[]");
    if (generic && moduleName.empty()) {
        Exceptions::Throw(std::invalid_argument("Invalid type name exception for type '" + std::string(typeName) +
            "'. Generic types names are required to have assembly name specified"));
        return nullptr;
    }
    // The result carries no module of its own, so GetType can look it up directly.
    auto former = TryGetFormerType(name, moduleName);
    return former ? GetType(*former) : nullptr;
}

std::optional<std::string> ReflectionUtility::TryGetFormerType(std::string_view typeName, std::string_view moduleName)
{
    std::string_view arraySuffix;
    // Peels off the array suffix first, then the generic arguments, to leave the bare name that
    // former names are stored under. Both are put back at the end: with "N.Old, M" mapped to
    // "N.New, M", "N.Old[]" in module "M" gives "N.New[]".
    if (typeName.ends_with("[]")) {
        arraySuffix = "[]";
        typeName.remove_suffix(2);
    }
    std::string_view arguments;
    if (auto bracket = typeName.find('['); bracket != std::string_view::npos) {
        arguments = typeName.substr(bracket);
        typeName = typeName.substr(0, bracket);
    }
    // With a module given, only a former name recorded with that same module matches.
    std::string key(typeName);
    if (!moduleName.empty()) key += ", " + std::string(moduleName);

    bool changed = false;
    std::string current(typeName);
    if (const std::string* mapped = Registry().FindFormerName(key)) {
        current = std::string(TypePartOf(*mapped));
        changed = true;
    }
    if (!arguments.empty()) {
        std::string rebuilt = "[[";
        bool first = true;
        for (const auto& argument : SplitGenericArguments(arguments)) {
            // Recursion lets an argument be renamed even if the outer type is not: "[[Old, M],[B,
            // N]]" can become "[[New, M],[B, N]]". An unresolved argument keeps its text.
            const TypeInfo* resolved = GetTypeIncludingFormerNames(argument);
            std::string argumentName = resolved ? resolved->QualifiedName() : argument;
            changed = changed || argumentName != argument;
            rebuilt += (first ? "" : "],[") + argumentName;
            first = false;
        }
        current += rebuilt + "]]";
    }
    // Nothing was renamed, so the caller is spared a second lookup of the name that just failed.
    if (!changed) return std::nullopt;
    return current + std::string(arraySuffix);
}

void ReflectionUtility::AddFormerTypeName(const TypeInfo& type, std::string_view previousName)
{
    MutableRegistry().AddFormerName(type, previousName);
}

void ReflectionUtility::AddFormerTypeName(std::string_view currentName, std::string_view previousName)
{
    // `currentName` may itself be a former name; if it resolves to nothing, no mapping is
    // recorded.
    if (const TypeInfo* type = GetTypeIncludingFormerNames(currentName)) AddFormerTypeName(*type, previousName);
}

Instance ReflectionUtility::CreateInstance(const TypeInfo* type)
{
    // Abstract types and types without a default constructor have no factory and yield an empty
    // Instance, as does a null type.
    if (!type || !type->factory) return {};
    return Instance { type->factory(), type };
}

Instance ReflectionUtility::CreateInstance(std::string_view typeName)
{
    return CreateInstance(GetTypeIncludingFormerNames(typeName));
}

std::vector<const TypeInfo*> ReflectionUtility::GetInheritingTypes(const TypeInfo* base, bool includeAbstract,
    bool includeInterfaces, std::string_view moduleName, const std::vector<const TypeInfo*>& excludedBases,
    bool includeBaseType)
{
    std::vector<const TypeInfo*> result;
    if (!base) return result;
    // Results follow registration order, and an empty `moduleName` admits all modules.
    for (const TypeInfo* type : Registry().Types()) {
        if (!moduleName.empty() && type->ModuleName() != moduleName) continue;
        // A type counts as inheriting from itself, so the base needs its own test.
        if (!type->InheritsOrImplements(base) || (type == base && !includeBaseType)) continue;
        // Interfaces are judged by `includeInterfaces` alone, even though they may be abstract as
        // well.
        if (type->IsInterface() ? !includeInterfaces : (type->IsAbstract() && !includeAbstract)) continue;
        bool excluded = false;
        // Drops an excluded base itself along with its descendants.
        for (const TypeInfo* excludedBase : excludedBases)
            excluded = excluded || type->InheritsOrImplements(excludedBase);
        if (!excluded) result.push_back(type);
    }
    return result;
}

bool ReflectionUtility::InheritsOrImplements(const TypeInfo* type, const TypeInfo* base)
{
    return type && base && type->InheritsOrImplements(base);
}

std::vector<std::string> ReflectionUtility::GetAllFieldsForType(const TypeInfo* type)
{
    std::vector<std::string> names;
    const auto* record = type ? type->GetAttribute<Serialization::Json::JsonRecordAttribute>() : nullptr;
    if (!record) return names;
    for (const auto& field : record->descriptor().fields)
        names.push_back(field.name);
    return names;
}

} // namespace Tavelund::Utility
