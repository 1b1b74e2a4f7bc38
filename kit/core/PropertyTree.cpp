/*
 * Stores a tree of named properties and subtrees. Each kind lives in a vector that keeps insertion
 * order, with a hash index from name to position beside it, and Insert and Erase keep the two in
 * step. Lookups split a path at Separator and walk down through the subtrees with Resolve, while
 * adding and removing work on this tree's own names. Adding or removing a member raises
 * ObjectChanged unless events are disabled.
 */
#include "kit/core/PropertyTree.h"

#include "kit/core/Exceptions.h"
#include "kit/core/JsonProperty.h"
#include "kit/core/Log.h"

#include <stdexcept>

namespace Tavelund::Data {

using Logging::Log;

// A property that is not a JsonProperty carries no JSON type of its own and counts as a string.
JsonObjectType ObjectTypeOf(const SmartProperty<std::string>& property)
{
    const auto* json = dynamic_cast<const JsonProperty*>(&property);
    return json ? json->ObjectType() : JsonObjectType::String;
}

template<class V>
void PropertyTree::Insert(Members<V>& members, std::unordered_map<std::string, size_t>& index, std::string key,
    std::shared_ptr<V> value)
{
    // The index entry is made first: the key is still intact, and size() is the position the new
    // member is about to take. emplace keeps an existing entry, so callers must rule out
    // duplicates beforehand, or the new member could not be found by name.
    index.emplace(key, members.size());
    members.emplace_back(std::move(key), std::move(value));
}

template<class V>
bool PropertyTree::Erase(Members<V>& members, std::unordered_map<std::string, size_t>& index, std::string_view key)
{
    auto found = index.find(std::string(key));
    if (found == index.end())
        return false;
    // Removal moves the later members down, so their stored positions are stale and the index is
    // rebuilt. With a, b, c at 0, 1, 2, removing a leaves b at 0 and c at 1. The cost grows with
    // the number of members.
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(found->second));
    index.clear();
    for (size_t i = 0; i < members.size(); ++i)
        index.emplace(members[i].first, i);
    return true;
}

// Looks only in this tree and takes the key as a plain name. The pointer leads into the vector, so
// it is valid only until a property is added or removed; copy the shared_ptr to keep it.
const std::shared_ptr<PropertyTree::Property>* PropertyTree::FindOwnProperty(std::string_view key) const
{
    auto found = propertyIndex.find(std::string(key));
    return found == propertyIndex.end() ? nullptr : &properties[found->second].second;
}

const std::shared_ptr<PropertyTree>* PropertyTree::FindOwnTree(std::string_view key) const
{
    auto found = treeIndex.find(std::string(key));
    return found == treeIndex.end() ? nullptr : &propertyTrees[found->second].second;
}

// Walks down to the tree that should hold the last part of the path and returns both, without
// checking that the last part exists. If Separator is '/', "a/b/c" gives the subtree b of a
// together with "c", and a path without a separator gives this tree and the whole path. A missing
// subtree on the way gives a null tree. The returned name is a view into the caller's path and
// must not outlive it.
std::pair<const PropertyTree*, std::string_view> PropertyTree::Resolve(std::string_view path, bool warn) const
{
    const PropertyTree* tree = this;
    std::string_view rest = path;
    for (auto slash = rest.find(Separator); slash != std::string_view::npos; slash = rest.find(Separator)) {
        const auto* subtree = tree->FindOwnTree(rest.substr(0, slash));
        if (!subtree) {
            if (warn)
                Log::Warning("Requested path " + std::string(path) + " cannot be resolved in property tree ");
            return { nullptr, {} };
        }
        tree = subtree->get();
        rest = rest.substr(slash + 1);
    }
    return { tree, rest };
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const
{
    auto [tree, last] = Resolve(key, false);
    return tree && tree->FindOwnProperty(last);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const
{
    auto [tree, last] = Resolve(key, false);
    return tree && tree->FindOwnTree(last);
}

std::shared_ptr<PropertyTree::Property> PropertyTree::GetProperty(std::string_view key) const
{
    // Only a missing subtree on the way is warned about; a missing last name gives null silently.
    auto [tree, last] = Resolve(key, true);
    const auto* found = tree ? tree->FindOwnProperty(last) : nullptr;
    return found ? *found : nullptr;
}

// Unlike the const overload, this one creates what is missing. It handles the first part of the
// path and recurses for the rest, so asking for "a/b" with default "1" in an empty tree adds
// subtree a holding b = "1". An existing property keeps its value.
std::shared_ptr<PropertyTree::Property> PropertyTree::GetProperty(std::string_view key, std::string_view defaultValue)
{
    auto slash = key.find(Separator);
    if (slash == std::string_view::npos) {
        if (const auto* found = FindOwnProperty(key))
            return *found;
        return AddProperty(std::string(key), std::string(defaultValue));
    }
    std::string head(key.substr(0, slash));
    auto subtree = GetPropertyTree(head);
    if (!subtree)
        subtree = AddPropertyTree(head, std::make_shared<PropertyTree>());
    // The subtree is null when AddPropertyTree refused the name, and the result is then null too.
    return subtree ? subtree->GetProperty(key.substr(slash + 1), defaultValue) : nullptr;
}

std::shared_ptr<PropertyTree> PropertyTree::GetPropertyTree(std::string_view key) const
{
    // The whole key is tried as a name first, so a subtree whose own name contains the separator
    // is still found.
    if (const auto* own = FindOwnTree(key))
        return *own;
    if (key.find(Separator) == std::string_view::npos)
        return nullptr;
    auto [tree, last] = Resolve(key, true);
    const auto* found = tree ? tree->FindOwnTree(last) : nullptr;
    return found ? *found : nullptr;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddProperty(std::string key, std::string value)
{
    return AddProperty(std::move(key), std::make_shared<Property>(std::move(value)));
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddProperty(std::string key, std::shared_ptr<Property> property)
{
    // Names must be unique within a tree, because the index holds one position for each. Should
    // Throw return, the tree is unchanged and the caller gets null.
    if (HasOwnKey(key)) {
        Exceptions::Throw(std::invalid_argument("A property with the same key '" + key
            + "' already exists in the property tree. Consider using AddOrUpdateProperty method if you want different behaviour."));
        return nullptr;
    }
    Insert(properties, propertyIndex, std::move(key), property);
    OnObjectChanged();
    return property;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddOrUpdateProperty(std::string key, std::string value)
{
    // An existing property object is kept and only its value changes, so those who hold it see the
    // new value. ObjectChanged is raised from here only when a property is added.
    if (const auto* found = FindOwnProperty(key)) {
        (*found)->SetValue(std::move(value));
        return *found;
    }
    return AddProperty(std::move(key), std::move(value));
}

bool PropertyTree::RemoveProperty(std::string_view key)
{
    if (!Erase(properties, propertyIndex, key))
        return false;
    OnObjectChanged();
    return true;
}

std::shared_ptr<PropertyTree> PropertyTree::AddPropertyTree(std::string key, std::shared_ptr<PropertyTree> tree)
{
    if (HasOwnKey(key)) {
        Exceptions::Throw(std::invalid_argument(
            "A property tree with the same key '" + key + "' already exists in the property tree."));
        return nullptr;
    }
    // The tree is stored by shared pointer and not copied, so later changes through the caller's
    // pointer show up here.
    Insert(propertyTrees, treeIndex, std::move(key), tree);
    OnObjectChanged();
    return tree;
}

bool PropertyTree::RemovePropertyTree(std::string_view key)
{
    if (!Erase(propertyTrees, treeIndex, key))
        return false;
    OnObjectChanged();
    return true;
}

void PropertyTree::OnObjectChanged()
{
    if (!disableEvents)
        ObjectChanged.Raise();
}

} // namespace Tavelund::Data
