/*
 * Holds the logger's settings as a configuration node that is itself an output configuration, so
 * it can be given to the logger directly. The logger-facing type filter comes from the release
 * settings, while the category groups are stored apart and offered as one list. The field
 * descriptions tie each member to its JSON name.
 */
#pragma once

#include "kit/core/config/CategoryConfig.h"
#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonFields.h"
#include "kit/core/logging/ILoggerOutputConfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::FilteredLoggerConfigurator {

struct BuildFilterSettings {
    // Must match the name under which EngineConsoleOutput::Describe registers the type.
    std::string outputType = "Tavelund.Logging.EngineConsoleOutput";
    Logging::Severity typeFilter = Logging::PassAllFilter;
    bool autogenerateCategories = true;

    // The quoted names are the stored format: renaming one means existing configurations no longer
    // fill that member.
    static void DescribeJson(Serialization::Json::Fields<BuildFilterSettings>& fields)
    {
        fields.Add("outputType", &BuildFilterSettings::outputType);
        fields.Add("typeFilter", &BuildFilterSettings::typeFilter);
        fields.Add("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
    }
};

struct CategoryGroup {
    std::string name;
    std::vector<Logging::CategoryConfig> categories;

    static void DescribeJson(Serialization::Json::Fields<CategoryGroup>& fields)
    {
        fields.Add("name", &CategoryGroup::name);
        fields.Add("categories", &CategoryGroup::categories);
    }
};

// The logger node of the configuration: the running system always uses the release settings;
// the development and editor settings serve the authoring tools.
class LoggerConfiguratorConfigNode : public Data::ConfigNode, public Logging::ILoggerOutputConfig {
public:
    static constexpr std::string_view ConfigKey = "Tavelund.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode";
    static constexpr std::string_view DefaultAssetName = "Logger Config Node";

    // Information messages are dropped by default here, unlike in the other two settings, which
    // pass everything.
    BuildFilterSettings releaseBuildFilterSettings { .typeFilter =
                                                         Logging::Severity::Warning | Logging::Severity::Error };
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    // Comes first in Categories(), so when a custom or grouped entry repeats a name, this one
    // survives the logger's duplicate removal.
    CategoryGroup predefinedCategories { .name = "Predefined Categories", .categories = {} };
    std::vector<Logging::CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;

    static void DescribeJson(Serialization::Json::Fields<LoggerConfiguratorConfigNode>& fields)
    {
        using Node = LoggerConfiguratorConfigNode;
        fields.Add("releaseBuildFilterSettings", &Node::releaseBuildFilterSettings);
        fields.Add("devBuildFilterSettings", &Node::devBuildFilterSettings);
        fields.Add("editorFilterSettings", &Node::editorFilterSettings);
        fields.Add("predefinedCategories", &Node::predefinedCategories);
        fields.Add("customCategories", &Node::customCategories);
        fields.Add("groupedCategories", &Node::groupedCategories);
        // Adds the fields of the base node to the same description.
        ConfigNode::DescribeJson(fields);
    }

    std::string Key() const override { return std::string(ConfigKey); }

    // Predefined, then custom, then every grouped category.
    std::optional<std::vector<Logging::CategoryConfig>> Categories() const override;
    // Read by the logger for each message, so a changed filter takes effect without adding the
    // node again.
    Logging::Severity TypeFilter() const override { return releaseBuildFilterSettings.typeFilter; }
    const Utility::TypeInfo* OutputProviderType() const override;
    // Adding this node removes the built-in output, which would otherwise print console messages a
    // second time.
    bool DisableBuiltInOutput() const override { return true; }

protected:
    // Drops the combined list, which no longer matches the edited content. The logger still holds
    // the copy it made when the node was added, so new categories reach it only when the node is
    // added again.
    void OnContentExternallyUpdated() override { categories.reset(); }

private:
    // Mutable so that const code can fill it.
    mutable std::optional<std::vector<Logging::CategoryConfig>> categories;
};

} // namespace Tavelund::FilteredLoggerConfigurator
