#pragma once

#include "kit/core/logging/ILoggerOutput.h"
#include "kit/core/logging/ILoggerOutputConfig.h"
#include "kit/core/logging/ILoggerOutputConfigLoader.h"
#include "kit/core/logging/LogMessage.h"

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Logging {

// Sends each message to every output whose configuration accepts it.
class FilteredLogger {
public:
    using ConfigPtr = std::shared_ptr<ILoggerOutputConfig>;

    // Adds the built-in configuration, then the configurations of every registered loader.
    FilteredLogger();
    ~FilteredLogger();
    FilteredLogger(const FilteredLogger&) = delete;
    FilteredLogger& operator=(const FilteredLogger&) = delete;

    void AddConfig(const ConfigPtr& config);
    void RemoveConfig(const ConfigPtr& config);

    bool AutogenerateCategories() const { return autogenerateCategories; }
    void SetAutogenerateCategories(bool value) { autogenerateCategories = value; }

    // Whether a message would pass `config` (or the default configuration).
    bool CanDisplayLog(Severity severity, uint32_t priority = 0, const ILoggerOutputConfig* config = nullptr,
        const std::source_location& caller = std::source_location::current()) const;

    void Write(Severity severity, uint32_t priority, const LogMessage& message, LogContext context,
        const std::source_location& caller);

    // "A.B.C.M" for method M of type C in namespace A.B, from a compiler function signature.
    static std::string CallerName(std::string_view functionSignature);
    // Every "."-prefix of the name, then the whole name.
    static std::vector<std::string> CategoriesOf(std::string_view callerName);

private:
    struct OutputConfiguration {
        ConfigPtr config;
        std::shared_ptr<ILoggerOutput> output;
        std::vector<CategoryConfig> categories;
    };

    bool Accepts(const OutputConfiguration& entry, Severity severity, uint32_t priority,
        std::optional<std::vector<std::string>>& callerCategories, const std::source_location* caller) const;
    std::shared_ptr<ILoggerOutput> OutputFor(const ILoggerOutputConfig& config) const;
    std::vector<CategoryConfig> SortedCategories(const ILoggerOutputConfig& config);
    void RecomputeDefault();
    void OnLoaderConfigChanged(const ConfigPtr& newConfig, const ConfigPtr& oldConfig);
    const OutputConfiguration* Find(const ILoggerOutputConfig* config) const;

    std::vector<OutputConfiguration> configurations;
    ConfigPtr builtInConfig;
    ConfigPtr defaultConfig;
    bool autogenerateCategories = true;
    std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
};

} // namespace Tavelund::Logging
