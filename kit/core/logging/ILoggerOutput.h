#pragma once

#include "kit/core/logging/Severity.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <string_view>

namespace engine {
class RefTarget;
}

namespace Tavelund::Logging {

// The engine object a message is about, or null.
using LogContext = const engine::RefTarget*;

// A sink for messages that passed a logger filter.
class ILoggerOutput {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~ILoggerOutput() = default;
    virtual void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) = 0;
};

} // namespace Tavelund::Logging
