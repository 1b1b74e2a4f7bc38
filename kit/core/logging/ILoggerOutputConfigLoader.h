#pragma once

#include "base/Event.h"
#include "kit/core/logging/ILoggerOutputConfig.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::Logging {

// Supplies an output configuration to the logger and announces when it is replaced.
class ILoggerOutputConfigLoader {
public:
    static void Describe(Utility::TypeRegistry& registry);

    using ConfigPtr = std::shared_ptr<ILoggerOutputConfig>;

    virtual ~ILoggerOutputConfigLoader() = default;
    virtual bool AutogenerateCategories() const = 0;
    virtual ConfigPtr Load() = 0;

    // (newConfig, oldConfig)
    base::Event<const ConfigPtr&, const ConfigPtr&> LoggerOutputConfigChangedFrom;
};

} // namespace Tavelund::Logging
