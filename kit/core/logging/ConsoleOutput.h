#pragma once

#include "kit/core/logging/ILoggerOutput.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Logging {

// One line per message on the process's standard output.
class ConsoleOutput : public ILoggerOutput {
public:
    static void Describe(Utility::TypeRegistry& registry);

    void Log(std::string_view message, uint32_t priority, Severity severity, LogContext context) override;
};

} // namespace Tavelund::Logging
