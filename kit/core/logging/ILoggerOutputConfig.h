/*
 * Describes what the logger asks of an output configuration: which output type to create, which
 * messages it takes, and whether it displaces the built-in output. The default implementation
 * filters nothing and is used until another configuration disables it.
 */
#pragma once

#include "kit/core/config/CategoryConfig.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <optional>
#include <vector>

namespace Tavelund::Logging {

// One output of the logger with its filters.
class ILoggerOutputConfig {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~ILoggerOutputConfig() = default;
    // The logger treats nullopt like an empty list: no category filtering.
    virtual std::optional<std::vector<CategoryConfig>> Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    virtual const Utility::TypeInfo* OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

// The built-in configuration: everything to the engine console.
class DefaultOutputConfig : public ILoggerOutputConfig {
public:
    std::optional<std::vector<CategoryConfig>> Categories() const override { return std::nullopt; }
    Severity TypeFilter() const override { return PassAllFilter; }
    const Utility::TypeInfo* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
};

} // namespace Tavelund::Logging
