/*
 * Stores registered types and answers lookups by full name, C++ type or former name. Add owns the
 * entries and indexes them, while the TypeInfo methods walk an ancestor list that starts with the
 * type itself and that Base extends.
 */
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/core/reflection/ReflectionUtility.h"

namespace Tavelund::Utility {

bool TypeInfo::InheritsOrImplements(const TypeInfo* base) const
{
    for (const auto& ancestor : ancestors) {
        if (ancestor.first == base) return true;
    }
    return false;
}

void* TypeInfo::UpcastTo(void* object, const TypeInfo* ancestor) const
{
    for (const auto& [candidate, cast] : ancestors) {
        // Base subobjects can sit at different addresses, so the stored cast must adjust the
        // pointer; a plain reinterpretation could point at the wrong part.
        if (candidate == ancestor) return cast(object);
    }
    return nullptr;
}

TypeInfo& TypeRegistry::Add(std::type_index index, std::string fullName, std::string moduleName)
{
    // The constructor is private and open to friends, which rules out std::make_unique.
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(index));
    info->fullName = std::move(fullName);
    info->moduleName = std::move(moduleName);
    // The object stays on the heap when its owner moves, so this reference and the indexed
    // pointers remain valid.
    TypeInfo& added = *info;
    owned.push_back(std::move(info));
    ordered.push_back(&added);
    // try_emplace keeps an existing entry, so a repeated name or C++ type still finds its first
    // registration.
    byName.try_emplace(added.fullName, &added);
    byIndex.try_emplace(index, &added);
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const
{
    auto found = byName.find(std::string(fullName));
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index index) const
{
    auto found = byIndex.find(index);
    return found == byIndex.end() ? nullptr : found->second;
}

void TypeRegistry::AddFormerName(const TypeInfo& type, std::string_view previousName)
{
    // Recording the same previous name again replaces its earlier target.
    formerNames[ReflectionUtility::StripAssemblyFullyQualifiedTypeName(previousName)] = type.QualifiedName();
}

const std::string* TypeRegistry::FindFormerName(std::string_view strippedPreviousName) const
{
    auto found = formerNames.find(std::string(strippedPreviousName));
    return found == formerNames.end() ? nullptr : &found->second;
}

} // namespace Tavelund::Utility
