/*
 * Prints messages of three severities to standard output, drops others, and registers the class
 * under its name.
 */
#include "kit/core/logging/ConsoleOutput.h"

#include "kit/core/reflection/TypeRegistry.h"
#include <cstdio>

namespace Tavelund::Logging {

void ConsoleOutput::Log(std::string_view message, uint32_t, Severity severity, LogContext)
{
    if (severity != Severity::Info && severity != Severity::Warning && severity != Severity::Error) return;
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void ConsoleOutput::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<ConsoleOutput>("Tavelund.Logging.ConsoleOutput", "Tavelund.Core").Base<ILoggerOutput>();
}

} // namespace Tavelund::Logging
