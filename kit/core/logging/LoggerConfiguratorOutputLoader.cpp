/*
 * Supplies the logger with its configuration node and passes on outside changes to it. Load
 * obtains the node from ReadNode, subscribes to its UpdatedExternally event and keeps it, and
 * OnNodeUpdated then raises LoggerOutputConfigChangedFrom with it. The node itself joins its
 * category lists on the first request.
 */
#include "kit/core/logging/LoggerConfiguratorOutputLoader.h"

#include "kit/core/config/ConfigTools.h"
#include "kit/core/json/Json.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::FilteredLoggerConfigurator {

using Updated = base::Delegate<void()>;

std::optional<std::vector<Logging::CategoryConfig>> LoggerConfiguratorConfigNode::Categories() const
{
    if (!categories) {
        // Predefined entries come first, then custom ones, then the groups in turn, with
        // duplicates kept: 2 predefined, 1 custom and groups of 3 and 0 give 6 entries. Later
        // calls return this stored list.
        categories.emplace(predefinedCategories.categories);
        categories->insert(categories->end(), customCategories.begin(), customCategories.end());
        for (const auto& group : groupedCategories)
            categories->insert(categories->end(), group.categories.begin(), group.categories.end());
    }
    return categories;
}

const Utility::TypeInfo* LoggerConfiguratorConfigNode::OutputProviderType() const
{
    return Utility::ReflectionUtility::GetTypeIncludingFormerNames(releaseBuildFilterSettings.outputType);
}

LoggerConfiguratorOutputLoader::~LoggerConfiguratorOutputLoader()
{
    // The node is shared and may outlive this loader, so the delegate bound to `this` must not
    // stay subscribed.
    if (node) node->UpdatedExternally -= Updated::Bind<&LoggerConfiguratorOutputLoader::OnNodeUpdated>(this);
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const
{
    return node ? node->releaseBuildFilterSettings.autogenerateCategories : true;
}

Logging::ILoggerOutputConfigLoader::ConfigPtr LoggerConfiguratorOutputLoader::Load()
{
    // Unsubscribes before `node` is overwritten; otherwise the previous node would go on notifying
    // this loader after a repeated Load.
    if (node) node->UpdatedExternally -= Updated::Bind<&LoggerConfiguratorOutputLoader::OnNodeUpdated>(this);
    node = ReadNode();
    node->UpdatedExternally += Updated::Bind<&LoggerConfiguratorOutputLoader::OnNodeUpdated>(this);
    return node;
}

std::shared_ptr<LoggerConfiguratorConfigNode> LoggerConfiguratorOutputLoader::ReadNode()
{
    auto config = Data::ConfigTools::LoadConfig();
    auto found = config
        ? config->GetDeserializedPropertyTree<LoggerConfiguratorConfigNode>(LoggerConfiguratorConfigNode::ConfigKey)
        : nullptr;
    // Never null, which lets Load dereference the result unchecked.
    return found ? found : std::make_shared<LoggerConfiguratorConfigNode>();
}

void LoggerConfiguratorOutputLoader::OnNodeUpdated()
{
    LoggerOutputConfigChangedFrom.Raise(node, node);
}

void LoggerConfiguratorOutputLoader::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<LoggerConfiguratorOutputLoader>(
            "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader", "Tavelund.Core")
        .Base<ILoggerOutputConfigLoader>();
}

} // namespace Tavelund::FilteredLoggerConfigurator
