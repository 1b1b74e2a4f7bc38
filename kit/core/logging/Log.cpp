/*
 * Guards the single process-wide logger with one mutex and forwards each call to it. The logger is
 * built on first use, and messages written during that construction go directly to the engine
 * console instead.
 */
#include "kit/core/logging/Log.h"

#include "kit/core/logging/EngineConsoleOutput.h"

#include <atomic>
#include <mutex>

namespace Tavelund::Logging {

namespace {

// Atomic because IsCreated reads it without taking the mutex.
std::atomic<bool> constructing { false };

// Recursive, since building the logger or writing to an output may log again on the same thread
// while the lock is held.
std::recursive_mutex& Mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

FilteredLogger& Logger()
{
    static FilteredLogger* logger = [] {
        constructing = true;
        auto* made = new FilteredLogger(); // lives for the whole process, as messages may come from any thread
        constructing = false;
        return made;
    }();
    return *logger;
}

} // namespace

void Log::Write(Severity severity, const LogMessage& message, LogOptions options, const Where& caller)
{
    std::lock_guard lock(Mutex());
    // Calling Logger() here would re-enter the initialiser of its static variable, which the
    // language does not allow.
    if (constructing) {
        EngineConsoleOutput::Write(severity, message.Text(), options.context);
        return;
    }
    Logger().Write(severity, options.priority, message, options.context, caller);
}

bool Log::CanDisplayLog(Severity severity, uint32_t priority, const ILoggerOutputConfig* config, Where caller)
{
    std::lock_guard lock(Mutex());
    return Logger().CanDisplayLog(severity, priority, config, caller);
}

void Log::AddConfig(const FilteredLogger::ConfigPtr& config)
{
    std::lock_guard lock(Mutex());
    Logger().AddConfig(config);
}

void Log::RemoveConfig(const FilteredLogger::ConfigPtr& config)
{
    std::lock_guard lock(Mutex());
    Logger().RemoveConfig(config);
}

bool Log::AutogenerateCategories()
{
    std::lock_guard lock(Mutex());
    return Logger().AutogenerateCategories();
}

void Log::SetAutogenerateCategories(bool value)
{
    std::lock_guard lock(Mutex());
    Logger().SetAutogenerateCategories(value);
}

// Also true before first use, and asking does not create the logger.
bool Log::IsCreated()
{
    return !constructing;
}

} // namespace Tavelund::Logging
