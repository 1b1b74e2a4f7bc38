#pragma once

#include "kit/core/logging/ILoggerOutput.h"

namespace Tavelund::Logging {

// One line per message on the process's standard output.
class ConsoleOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) override;
};

} // namespace Tavelund::Logging
