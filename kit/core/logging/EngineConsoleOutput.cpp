/*
 * Bridges the logger to the engine's console: Log passes a filtered message on to the static
 * Write, which picks the console call by severity. Write needs no instance, so code outside the
 * logger can call it directly. The built-in configuration names this class by its reflected type,
 * and the logger creates the instance from that.
 */
#include "kit/core/logging/EngineConsoleOutput.h"

#include "kit/core/logging/ILoggerOutputConfig.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "platform/engine/loop/Console.h"

namespace Tavelund::Logging {

void EngineConsoleOutput::Log(std::string_view message, uint32_t, Severity severity, LogContext context)
{
    // Priority is dropped here, since the console calls take only text and context.
    Write(severity, message, context);
}

void EngineConsoleOutput::Write(Severity severity, std::string_view message, LogContext context)
{
    switch (severity) {
    case Severity::Error:
        engine::Console::Error(message, context);
        break;
    case Severity::Warning:
        engine::Console::Warning(message, context);
        break;
    case Severity::Info:
        engine::Console::Info(message, context);
        break;
    // A value equal to none of the three severities writes nothing.
    default:
        break;
    }
}

const Utility::TypeInfo* DefaultOutputConfig::OutputProviderType() const
{
    return Utility::ReflectionUtility::TypeOf<EngineConsoleOutput>();
}

void EngineConsoleOutput::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<EngineConsoleOutput>("Tavelund.Logging.EngineConsoleOutput", "Tavelund.Core")
        .Base<ILoggerOutput>();
}

} // namespace Tavelund::Logging
