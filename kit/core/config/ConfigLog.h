#pragma once

#include "kit/core/logging/Log.h"
#include "platform/engine/loop/Console.h"

#include <string>

namespace Tavelund::Data {

// The logger reads the configuration while it is being built; until then messages go to the
// engine's console directly.
struct ConfigLog {
    static void Info(const std::string& message)
    {
        if (Logging::Log::IsCreated())
            Logging::Log::Info(message);
        else
            engine::Console::Info(message);
    }
    static void Warning(const std::string& message)
    {
        if (Logging::Log::IsCreated())
            Logging::Log::Warning(message);
        else
            engine::Console::Warning(message);
    }
    static void Error(const std::string& message)
    {
        if (Logging::Log::IsCreated())
            Logging::Log::Error(message);
        else
            engine::Console::Error(message);
    }
};

} // namespace Tavelund::Data
