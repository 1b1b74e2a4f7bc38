#include "kit/core/logging/ConsoleOutput.h"

#include <cstdio>

namespace Tavelund::Logging {

void ConsoleOutput::Log(std::string_view message, uint32_t, Severity severity, LogContext)
{
    if (severity != Severity::Info && severity != Severity::Warning && severity != Severity::Error) return;
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace Tavelund::Logging
