#pragma once

#include "kit/core/logging/ILoggerOutput.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Logging {

// Errors, warnings and information to the engine's console logs.
class EngineConsoleOutput : public ILoggerOutput {
public:
    static void Describe(Utility::TypeRegistry& registry);

    void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) override;

    // The direct path for code that must not go through the logger (the exceptions switch,
    // messages written while the logger is being built).
    static void Write(Severity severity, std::string_view message, LogContext context = nullptr);
};

} // namespace Tavelund::Logging
