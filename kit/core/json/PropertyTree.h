#pragma once

#include "base/Event.h"
#include "kit/core/json/SmartProperty.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map> // kept for includers that relied on it
#include <utility>
#include <vector>

namespace Tavelund::Data {

class ParsedJson;

// Text properties and named subtrees, both in insertion order; a key holding "/" is a path
// whose first segment names a subtree.
class PropertyTree {
public:
    using Property = SmartProperty<std::string>;
    template<class V> using Members = std::vector<std::pair<std::string, std::shared_ptr<V>>>;

    static constexpr char Separator = '/';

    PropertyTree() = default;
    // The container at `node` of a read document; its members are made from the document on
    // first use, so that reading a document builds no member objects nobody asks for.
    PropertyTree(std::shared_ptr<const ParsedJson> source, uint32_t node);
    virtual ~PropertyTree() = default;
    PropertyTree(const PropertyTree&) = delete;
    PropertyTree& operator=(const PropertyTree&) = delete;

    base::Event<> ObjectChanged;

    // The tree was read from a JSON array; its keys are "0", "1", ...
    bool HasSequentialLayout = false;

    const Members<Property>& Properties() const
    {
        Unfold();
        return properties;
    }
    const Members<PropertyTree>& PropertyTrees() const
    {
        Unfold();
        return propertyTrees;
    }

    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key); }
    // A member of this tree itself under exactly this key (no path resolution).
    bool HasOwnKey(std::string_view key) const { return FindOwnProperty(key) || FindOwnTree(key); }

    std::shared_ptr<Property> GetProperty(std::string_view key) const;
    // Adds the property holding `defaultValue`, and the subtrees on its path, when it is missing.
    std::shared_ptr<Property> GetProperty(std::string_view key, std::string_view defaultValue);
    std::shared_ptr<PropertyTree> GetPropertyTree(std::string_view key) const;

    std::shared_ptr<Property> AddProperty(std::string key, std::string value);
    std::shared_ptr<Property> AddProperty(std::string key, std::shared_ptr<Property> property);
    std::shared_ptr<Property> AddOrUpdateProperty(std::string key, std::string value);
    bool RemoveProperty(std::string_view key);
    std::shared_ptr<PropertyTree> AddPropertyTree(std::string key, std::shared_ptr<PropertyTree> tree);
    bool RemovePropertyTree(std::string_view key);

    // Merges `patch` into this tree; the patch's property and subtree objects are attached as
    // they are, so a patch tree is used once.
    virtual void Update(const PropertyTree& patch);

protected:
    virtual void OnObjectChanged();

private:
    // Member positions by key in an open-addressed table. Small trees keep it empty: scanning a
    // few keys is cheaper than hashing, and most trees read from JSON are small.
    class KeyIndex {
    public:
        template<class V>
        const typename Members<V>::value_type* Find(const Members<V>& members, std::string_view key) const;
        // After `members` grew by one at the back.
        template<class V> void Added(const Members<V>& members);
        template<class V> void Rebuild(const Members<V>& members);

    private:
        static constexpr size_t ScanLimit = 16;

        struct Slot {
            uint32_t position = 0; // member position + 1; 0 is free
            uint32_t tag = 0; // high hash bits, so most mismatches skip reading the member's key
        };

        static uint32_t Tag(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32); }
        void Place(std::string_view key, size_t position);

        std::vector<Slot> slots;
    };

    template<class V>
    static void Insert(Members<V>& members, KeyIndex& index, std::string key, std::shared_ptr<V> value);
    template<class V> static bool Erase(Members<V>& members, KeyIndex& index, std::string_view key);

    const std::shared_ptr<Property>* FindOwnProperty(std::string_view key) const;
    const std::shared_ptr<PropertyTree>* FindOwnTree(std::string_view key) const;
    // The tree holding the last segment of `path`, and that segment; null when a subtree is missing.
    std::pair<const PropertyTree*, std::string_view> Resolve(std::string_view path, bool warn) const;

    void MergeSubtree(const std::string& key, const std::shared_ptr<PropertyTree>& patchTree);

    // Makes the members from the read document, once, before anything looks at them.
    void Unfold() const
    {
        if (folded_.load(std::memory_order_acquire)) UnfoldMembers();
    }
    void UnfoldMembers() const;

    mutable Members<Property> properties;
    mutable Members<PropertyTree> propertyTrees;
    mutable KeyIndex propertyIndex;
    mutable KeyIndex treeIndex;
    // The document and node the members are still to be made from; released once they are.
    mutable std::shared_ptr<const ParsedJson> source_;
    uint32_t sourceNode_ = 0;
    mutable std::atomic<bool> folded_ { false };
    bool disableEvents = false;
};

} // namespace Tavelund::Data
