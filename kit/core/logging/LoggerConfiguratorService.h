#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/logging/ILoggerOutputConfig.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::FilteredLoggerConfigurator {

class ILoggerConfiguratorService : public virtual IAsyncCoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual std::shared_ptr<Logging::ILoggerOutputConfig> LoggerOutputConfig() const = 0;
};

// The logger configures itself through its loader; this service only marks the point in the
// start-up order after which the configured logger is in place.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    std::shared_ptr<Logging::ILoggerOutputConfig> LoggerOutputConfig() const override;

protected:
    void OnInitialize(std::function<void(bool)> done) override { done(true); }
    void OnDeinitialize(std::function<void()> done) override { done(); }
};

} // namespace Tavelund::FilteredLoggerConfigurator
