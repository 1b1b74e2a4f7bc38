/*
 * Turns subtrees of the configuration into typed node objects and keeps those objects current.
 * GetNode looks for a live node of the subtree, else reads a new one, else falls back on a node
 * with default values. The caches hold weak pointers, so the callers own the nodes. Update merges
 * a patch into the tree first, then writes the changes into the live nodes, and each refreshed
 * node notifies its listeners.
 */
#include "kit/core/config/Config.h"

#include "kit/core/config/ConfigLog.h"
#include "kit/core/reflection/CoreTypeName.h"

#include <algorithm>
#include <exception>

namespace Tavelund::Data {

using Serialization::Json::DontSerializeToConfig;
using Serialization::Json::FieldDescriptor;
using Serialization::Json::RecordDescriptor;

namespace {

// Null stands both for an unknown key and for a field excluded from configuration; Refresh asks
// the descriptor again to tell them apart.
const FieldDescriptor* ConfigField(const RecordDescriptor& descriptor, std::string_view key)
{
    const auto* field = descriptor.FieldForKey(key);
    return field && !field->Has(DontSerializeToConfig) ? field : nullptr;
}

} // namespace

// Nodes still held by callers survive, but patches no longer reach them, and the next read of
// their key makes another object.
void Config::ClearWeakReferences()
{
    nodeCache.clear();
    defaultNodes.clear();
}

// The sweep comes first, so a returned entry has a live tree and node. The pointer goes into the
// vector and is good only until nodeCache changes.
Config::CachedNode* Config::FindCached(const PropertyTree* tree)
{
    std::erase_if(nodeCache, [](const CachedNode& entry) { return entry.tree.expired() || entry.node.expired(); });
    auto found = std::find_if(nodeCache.begin(), nodeCache.end(),
        [tree](const CachedNode& entry) { return entry.tree.lock().get() == tree; });
    return found == nodeCache.end() ? nullptr : &*found;
}

std::shared_ptr<ConfigNode> Config::GetNode(std::string_view key, const NodeType& type)
{
    auto tree = GetPropertyTree(key);
    if (!tree) return GetDefaultNode(key, type);
    try {
        if (auto* cached = FindCached(tree.get())) {
            auto node = cached->node.lock();
            if (type.isInstance(*node)) return node;
            ConfigLog::Error("Requested property tree as type '" + CoreTypeName(type.type) +
                "' is incompatible with instance cache (type '" + CoreTypeName(typeid(*node)) +
                "'). This error might be caused because an incorrect type or property tree key was selected for "
                "getting a deserialized property tree from Config.");
            // The old node stays with its holders but loses its place in the cache, so later
            // patches refresh only the new one.
            std::erase_if(nodeCache, [&](const CachedNode& entry) { return &entry == cached; });
        }
        auto node = ReadNode(tree, type);
        // Reached only if reading did not throw, so a half-filled node is never cached.
        nodeCache.push_back({ tree, node, &type });
        return node;
    } catch (const std::exception& error) {
        ConfigLog::Error("Error while deserializing config for key " + std::string(key) + ":\n" +
            CoreTypeName(typeid(error)) + "\n" + error.what() + "\n" + ". Defaulting values");
        return GetDefaultNode(key, type);
    }
}

// One slot per key: asking for the same key with an incompatible type replaces the slot. These
// nodes are not in nodeCache, so a patch that later brings the key does not refresh them; the next
// GetNode reads a new node instead.
std::shared_ptr<ConfigNode> Config::GetDefaultNode(std::string_view key, const NodeType& type)
{
    auto& slot = defaultNodes[std::string(key)];
    if (auto node = slot.lock(); node && type.isInstance(*node)) return node;
    ConfigLog::Info("Could not find property tree data under " + std::string(key) + ". Defaulting values!");
    auto node = type.create();
    slot = node;
    return node;
}

std::shared_ptr<ConfigNode> Config::ReadNode(const std::shared_ptr<PropertyTree>& tree, const NodeType& type)
{
    // Starting from a default-made node means that a field without a key in the tree keeps its
    // default.
    auto node = type.create();
    const auto& descriptor = type.descriptor();
    for (const auto& [key, property] : tree->Properties()) {
        if (const auto* field = ConfigField(descriptor, key)) field->readProperty(node.get(), *property, *field);
    }
    for (const auto& [key, subtree] : tree->PropertyTrees()) {
        if (const auto* field = ConfigField(descriptor, key)) field->readTree(node.get(), subtree);
    }
    node->OnDeserialization();
    return node;
}

// Scalars come from the patch; a nested record or list is read again from the merged subtree,
// so that what the patch leaves out keeps its configured value.
void Config::Refresh(ConfigNode& node, const NodeType& type, const PropertyTree& patch, const PropertyTree& merged)
{
    const auto& descriptor = type.descriptor();
    auto missing = [&](const std::string& key) {
        ConfigLog::Error("Could not find field `" + key + "` for object of type <" + CoreTypeName(type.type) + ">");
    };
    for (const auto& [key, property] : patch.Properties()) {
        if (const auto* field = ConfigField(descriptor, key))
            field->readProperty(&node, *property, *field);
        else if (!descriptor.FieldForKey(key))
            missing(key);
    }
    for (const auto& [key, subtree] : patch.PropertyTrees()) {
        const auto* field = ConfigField(descriptor, key);
        // With {a:1, b:2} configured and a patch of {a:5}, the field is read from {a:5, b:2}.
        auto current = merged.GetPropertyTree(key);
        if (field && current)
            field->readTree(&node, current);
        else if (!descriptor.FieldForKey(key))
            missing(key);
    }
}

void Config::Update(const PropertyTree& patch)
{
    PropertyTree::Update(patch);
    for (const auto& [key, patchTree] : patch.PropertyTrees()) {
        auto merged = GetPropertyTree(key);
        auto* cached = merged ? FindCached(merged.get()) : nullptr;
        if (!cached) continue;
        // The strong pointer keeps the node alive through its listeners' calls, and the type
        // reference leads to an object outside the cache vector. Both stay valid if a listener
        // reads other nodes and nodeCache grows, while the cached pointer may not.
        auto node = cached->node.lock();
        const NodeType& type = *cached->type;
        // The tree has the patch already; only the node keeps its old values.
        if (!node->WantsExternalUpdates()) continue;
        Refresh(*node, type, *patchTree, *merged);
        node->NotifyUpdatedExternally();
    }
}

void Config::ReportMissingKey(const std::type_info& type)
{
    ConfigLog::Error("Unable to retrieve config node key for config node of type '" + CoreTypeName(type) +
        "'. Please provide config node explicitly for this type.");
}

} // namespace Tavelund::Data
