/*
 * Keeps keyed text values and subtrees in insertion-ordered vectors, each with a hash index over
 * its keys. A tree made from a parsed document starts folded: the first lookup or listing builds
 * one level of members, indexes them and lets go of the document, while container children stay
 * folded in turn. Path lookups go through Resolve, one subtree per slash, and end in
 * FindOwnProperty or FindOwnTree on the last tree. Insert and Erase keep vector and index in step,
 * and OnObjectChanged runs after them so handlers see the finished change.
 */
#include "kit/core/json/PropertyTree.h"

#include "kit/core/json/JsonProperty.h"
#include "kit/core/json/ParsedJson.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"

#include <mutex>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace Tavelund::Data {

using Logging::Log;

namespace {

// The members of one unfolded level in one allocation; each member's pointer shares the
// block's count, so a member kept anywhere keeps the block.
template<class T> class Block {
public:
    // Reserves raw memory only; no member exists until Emplace constructs it, and count_ tells the
    // destructor how many did.
    explicit Block(size_t capacity)
        : storage_(static_cast<T*>(::operator new(capacity * sizeof(T), std::align_val_t(alignof(T)))))
    {
    }
    ~Block()
    {
        while (count_ > 0)
            storage_[--count_].~T();
        ::operator delete(storage_, std::align_val_t(alignof(T)));
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The caller makes no more than `capacity` members.
    template<class... Args> T* Emplace(Args&&... args)
    {
        T* made = new (storage_ + count_) T(std::forward<Args>(args)...);
        // Raised only after the constructor has returned, so a member whose constructor throws is
        // not destroyed later.
        ++count_;
        return made;
    }

private:
    T* storage_;
    size_t count_ = 0;
};

} // namespace

JsonObjectType ObjectTypeOf(const SmartProperty<std::string>& property)
{
    // JsonProperty is final, so a type compare does what a dynamic_cast would, at a fraction of the cost.
    if (typeid(property) != typeid(JsonProperty)) return JsonObjectType::String;
    return static_cast<const JsonProperty&>(property).ObjectType();
}

template<class V>
const typename PropertyTree::Members<V>::value_type* PropertyTree::KeyIndex::Find(
    const Members<V>& members, std::string_view key) const
{
    // An empty table means few members, so the vector is scanned instead.
    if (slots.empty()) {
        for (const auto& member : members) {
            if (member.first == key) return &member;
        }
        return nullptr;
    }
    size_t hash = std::hash<std::string_view>()(key);
    size_t mask = slots.size() - 1;
    // The probe ends at the first free slot. One exists because Added and Rebuild keep the table
    // at most half full; a full table would loop forever on a missing key.
    for (size_t i = hash & mask; slots[i].position != 0; i = (i + 1) & mask) {
        if (slots[i].tag != Tag(hash)) continue;
        const auto& member = members[slots[i].position - 1];
        if (member.first == key) return &member;
    }
    return nullptr;
}

// Up to 16 members each call ends in a Rebuild that leaves the table empty. The 17th makes 64
// slots, which serve until the 33rd, where 66 > 64 doubles them to 128.
template<class V> void PropertyTree::KeyIndex::Added(const Members<V>& members)
{
    // Half full at most, so probe runs stay short.
    if (members.size() * 2 > slots.size())
        Rebuild(members);
    else
        Place(members.back().first, members.size() - 1);
}

template<class V> void PropertyTree::KeyIndex::Rebuild(const Members<V>& members)
{
    slots.clear();
    if (members.size() <= ScanLimit) return;
    // The size stays a power of two, because Find and Place use size - 1 as a bit mask in place of
    // a modulo.
    size_t size = 64;
    while (size < members.size() * 2)
        size *= 2;
    slots.assign(size, Slot {});
    for (size_t i = 0; i < members.size(); ++i)
        Place(members[i].first, i);
}

void PropertyTree::KeyIndex::Place(std::string_view key, size_t position)
{
    size_t hash = std::hash<std::string_view>()(key);
    size_t mask = slots.size() - 1;
    size_t i = hash & mask;
    // Linear probing without a test for equal keys. In a rebuild such keys land in member order
    // along the run, so Find returns the earliest one, just as the scan does.
    while (slots[i].position != 0)
        i = (i + 1) & mask;
    slots[i] = { static_cast<uint32_t>(position + 1), Tag(hash) };
}

template<class V>
void PropertyTree::Insert(Members<V>& members, KeyIndex& index, std::string key, std::shared_ptr<V> value)
{
    if (members.empty()) members.reserve(4);
    members.emplace_back(std::move(key), std::move(value));
    index.Added(members);
}

template<class V> bool PropertyTree::Erase(Members<V>& members, KeyIndex& index, std::string_view key)
{
    const auto* found = index.Find(members, key);
    if (!found) return false;
    // The distance from data() turns the found pointer into a position for the iterator.
    members.erase(members.begin() + (found - members.data()));
    // Members behind the erased one have moved down by one, so their stored positions are stale;
    // this makes a removal linear in the member count.
    index.Rebuild(members);
    return true;
}

// Members initialise in declaration order, so HasSequentialLayout reads source before source_
// moves it away. Declaring source_ first in the class would make this read a null pointer.
PropertyTree::PropertyTree(std::shared_ptr<const ParsedJson> source, uint32_t node)
    : HasSequentialLayout(source->nodes[node].type == JsonObjectType::Array),
      source_(std::move(source)),
      sourceNode_(node),
      folded_(true)
{
}

void PropertyTree::UnfoldMembers() const
{
    // Unfolding writes members of a tree that readers on other threads may share.
    static std::mutex unfolding;
    std::lock_guard lock(unfolding);
    // Another thread may have finished the work while this one waited. The mutex already orders
    // the accesses, so a relaxed load is enough.
    if (!folded_.load(std::memory_order_relaxed)) return;
    const ParsedJson& document = *source_;
    size_t scalars = 0;
    size_t trees = 0;
    // A first pass counts both kinds, since a Block cannot grow once it is allocated.
    document.ForEachMember(sourceNode_, [&](uint32_t at) { ++(document.nodes[at].IsContainer() ? trees : scalars); });
    auto propertyBlock = scalars ? std::make_shared<Block<JsonProperty>>(scalars) : nullptr;
    auto treeBlock = trees ? std::make_shared<Block<PropertyTree>>(trees) : nullptr;
    properties.reserve(scalars);
    propertyTrees.reserve(trees);
    const bool sequential = HasSequentialLayout;
    uint32_t index = 0;
    document.ForEachMember(sourceNode_, [&](uint32_t at) {
        const ParsedJson::Node& member = document.nodes[at];
        // One counter runs across both vectors, so the array [5, {}, 7] gives properties "0" and
        // "2" and the subtree "1".
        std::string key = sequential ? std::to_string(index++) : std::string(document.Key(member));
        // The child only records the document and its node, so there is no recursion here that
        // would lock the static mutex a second time.
        if (member.IsContainer()) {
            propertyTrees.emplace_back(
                std::move(key), std::shared_ptr<PropertyTree>(treeBlock, treeBlock->Emplace(source_, at)));
        } else {
            auto* property = propertyBlock->Emplace(std::string(document.Value(member)), member.type);
            properties.emplace_back(std::move(key), std::shared_ptr<Property>(propertyBlock, property));
        }
    });
    propertyIndex.Rebuild(properties);
    treeIndex.Rebuild(propertyTrees);
    source_.reset();
    // Must come last: the release store pairs with the acquire load in Unfold, so a reader that
    // sees false also sees complete vectors and indexes.
    folded_.store(false, std::memory_order_release);
}

// The result points into the member vector and holds only until a property is next added or
// removed.
const std::shared_ptr<PropertyTree::Property>* PropertyTree::FindOwnProperty(std::string_view key) const
{
    Unfold();
    const auto* found = propertyIndex.Find(properties, key);
    return found ? &found->second : nullptr;
}

const std::shared_ptr<PropertyTree>* PropertyTree::FindOwnTree(std::string_view key) const
{
    Unfold();
    const auto* found = treeIndex.Find(propertyTrees, key);
    return found ? &found->second : nullptr;
}

// For "a/b/c" it steps into a, then b, and returns b's tree with "c"; without a slash it returns
// this tree and the whole path. The returned segment is a view into the caller's text. Whether the
// last segment exists is left to the caller.
std::pair<const PropertyTree*, std::string_view> PropertyTree::Resolve(std::string_view path, bool warn) const
{
    const PropertyTree* tree = this;
    std::string_view rest = path;
    for (auto slash = rest.find(Separator); slash != std::string_view::npos; slash = rest.find(Separator)) {
        const auto* subtree = tree->FindOwnTree(rest.substr(0, slash));
        if (!subtree) {
            if (warn) Log::Warning("Requested path " + std::string(path) + " cannot be resolved in property tree ");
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
    auto [tree, last] = Resolve(key, true);
    // A missing last segment gives null silently; only a missing subtree on the way is logged.
    const auto* found = tree ? tree->FindOwnProperty(last) : nullptr;
    return found ? *found : nullptr;
}

// Works one segment per call: "a/b" on an empty tree adds subtree a, then calls itself there with
// "b", which adds the property.
std::shared_ptr<PropertyTree::Property> PropertyTree::GetProperty(std::string_view key, std::string_view defaultValue)
{
    auto slash = key.find(Separator);
    if (slash == std::string_view::npos) {
        if (const auto* found = FindOwnProperty(key)) return *found;
        return AddProperty(std::string(key), std::string(defaultValue));
    }
    std::string head(key.substr(0, slash));
    auto subtree = GetPropertyTree(head);
    if (!subtree) subtree = AddPropertyTree(head, std::make_shared<PropertyTree>());
    // AddPropertyTree has a null return for a head that already names a property, and that null is
    // passed on.
    return subtree ? subtree->GetProperty(key.substr(slash + 1), defaultValue) : nullptr;
}

std::shared_ptr<PropertyTree> PropertyTree::GetPropertyTree(std::string_view key) const
{
    // The whole key is tried as an own key first, so a subtree whose key itself contains a slash
    // can be found here.
    if (const auto* own = FindOwnTree(key)) return *own;
    if (key.find(Separator) == std::string_view::npos) return nullptr;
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
    // Properties and subtrees share one set of keys here. The check also unfolds the tree, which
    // Insert relies on.
    if (HasOwnKey(key)) {
        Exceptions::Throw(std::invalid_argument("A property with the same key '" + key +
            "' already exists in the property tree. Consider using AddOrUpdateProperty method if you want different "
            "behaviour."));
        return nullptr;
    }
    Insert(properties, propertyIndex, std::move(key), property);
    OnObjectChanged();
    return property;
}

std::shared_ptr<PropertyTree::Property> PropertyTree::AddOrUpdateProperty(std::string key, std::string value)
{
    if (const auto* found = FindOwnProperty(key)) {
        (*found)->SetValue(std::move(value));
        return *found;
    }
    return AddProperty(std::move(key), std::move(value));
}

bool PropertyTree::RemoveProperty(std::string_view key)
{
    // Erase works on the bare vector and would find nothing in a folded tree.
    Unfold();
    if (!Erase(properties, propertyIndex, key)) return false;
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
    Insert(propertyTrees, treeIndex, std::move(key), tree);
    OnObjectChanged();
    return tree;
}

bool PropertyTree::RemovePropertyTree(std::string_view key)
{
    Unfold();
    if (!Erase(propertyTrees, treeIndex, key)) return false;
    OnObjectChanged();
    return true;
}

void PropertyTree::OnObjectChanged()
{
    // Update sets the flag while it merges and calls this once afterwards, so a merge gives one
    // event for this tree.
    if (!disableEvents) ObjectChanged.Raise();
}

} // namespace Tavelund::Data
