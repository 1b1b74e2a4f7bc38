#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonFields.h"
#include "kit/core/json/PropertyTree.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavelund::Data {

template<class T>
concept ConfigNodeType =
    std::derived_from<T, ConfigNode> && std::default_initializable<T> && Serialization::Json::DescribedRecord<T>;

// The configuration tree with the node objects read from it. Nodes are cached weakly: while a
// caller holds one, every read of its key gives that object, and patches refresh it in place.
class Config : public PropertyTree {
public:
    // What the cache needs to know of a node type.
    struct NodeType {
        const std::type_info& type;
        std::shared_ptr<ConfigNode> (*create)();
        bool (*isInstance)(const ConfigNode&);
        const Serialization::Json::RecordDescriptor& (*descriptor)();

        template<ConfigNodeType T> static const NodeType& Of()
        {
            static const NodeType type {
                typeid(T),
                [] { return std::static_pointer_cast<ConfigNode>(std::make_shared<T>()); },
                [](const ConfigNode& node) { return dynamic_cast<const T*>(&node) != nullptr; },
                &Serialization::Json::DescriptorOf<T>,
            };
            return type;
        }
    };

    Config() = default;

    // The node of type T read from the subtree at `key`, or the defaults when there is none.
    template<ConfigNodeType T> std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key)
    {
        return std::static_pointer_cast<T>(GetNode(key, NodeType::Of<T>()));
    }

    // The node of type T at its own key, T::ConfigKey.
    template<ConfigNodeType T> std::shared_ptr<T> GetConfigNode()
    {
        std::string_view key = T::ConfigKey;
        if (key.empty()) {
            ReportMissingKey(typeid(T));
            return nullptr;
        }
        return GetDeserializedPropertyTree<T>(key);
    }

    void ClearWeakReferences();

    // Merges the patch, then refreshes the live nodes of the top-level keys it touches.
    void Update(const PropertyTree& patch) override;

private:
    struct CachedNode {
        std::weak_ptr<PropertyTree> tree;
        std::weak_ptr<ConfigNode> node;
        const NodeType* type;
    };

    std::shared_ptr<ConfigNode> GetNode(std::string_view key, const NodeType& type);
    std::shared_ptr<ConfigNode> GetDefaultNode(std::string_view key, const NodeType& type);
    std::shared_ptr<ConfigNode> ReadNode(const std::shared_ptr<PropertyTree>& tree, const NodeType& type);
    CachedNode* FindCached(const PropertyTree* tree);
    void Refresh(ConfigNode& node, const NodeType& type, const PropertyTree& patch, const PropertyTree& merged);
    static void ReportMissingKey(const std::type_info& type);

    std::vector<CachedNode> nodeCache;
    std::unordered_map<std::string, std::weak_ptr<ConfigNode>> defaultNodes;
};

} // namespace Tavelund::Data
