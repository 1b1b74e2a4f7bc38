#pragma once

#include "kit/core/logging/ILoggerOutputConfigLoader.h"
#include "kit/core/logging/LoggerConfiguratorConfigNode.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::FilteredLoggerConfigurator {

// The kit's loader: the logger node of the cached configuration, defaults when it has none.
class LoggerConfiguratorOutputLoader : public Logging::ILoggerOutputConfigLoader {
public:
    static void Describe(Utility::TypeRegistry& registry);

    ~LoggerConfiguratorOutputLoader() override;

    bool AutogenerateCategories() const override;
    ConfigPtr Load() override;

    // The logger node of the cached configuration, or a node with the defaults.
    static std::shared_ptr<LoggerConfiguratorConfigNode> ReadNode();

private:
    void OnNodeUpdated();

    std::shared_ptr<LoggerConfiguratorConfigNode> node;
};

} // namespace Tavelund::FilteredLoggerConfigurator
