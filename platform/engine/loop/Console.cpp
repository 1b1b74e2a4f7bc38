/*
 * Builds a log entry and hands it to the sinks of the running engine's console, or to standard
 * error when there is no engine. One mutex guards the sink list and stays locked while sinks
 * write, so entries reach them one at a time and in the same order for each sink.
 */
#include "platform/engine/loop/Console.h"

#include <algorithm>
#include <iostream>

#include "base/EnumNames.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/Ref.h"

namespace engine {

namespace {

constexpr auto kLevelNames = base::NumberedEnumNames<LogLevel>({ "Info", "Warning", "Error" });

} // namespace

std::string_view LogLevelName(LogLevel level)
{
    // A value outside the enum gives "?".
    return kLevelNames.Name(level).value_or("?");
}

void StderrConsoleSink::Write(const LogEntry& entry)
{
    std::string line = "[";
    line += LogLevelName(entry.level);
    line += "] " + entry.message;
    if (!entry.context.empty()) line += " (" + entry.context + ")";
    line += '\n';
    std::cerr << line << std::flush;
}

void Console::Info(std::string_view message, const RefTarget* context)
{
    Send(LogLevel::Info, message, context);
}

void Console::Warning(std::string_view message, const RefTarget* context)
{
    Send(LogLevel::Warning, message, context);
}

void Console::Error(std::string_view message, const RefTarget* context)
{
    Send(LogLevel::Error, message, context);
}

void Console::Send(LogLevel level, std::string_view message, const RefTarget* context)
{
    if (Engine* engine = Engine::TryCurrent()) {
        engine->GetConsole().Write(level, message, context);
        return;
    }
    StderrConsoleSink().Write({ level, std::string(message), context ? context->ContextName() : std::string() });
}

void Console::Write(LogLevel level, std::string_view message, const RefTarget* context)
{
    LogEntry entry { level, std::string(message), context ? context->ContextName() : std::string() };
    // A sink must not log to this console or change its sinks from within Write: the mutex is
    // already held and is not recursive.
    std::lock_guard lock(mutex_);
    if (sinks_.empty()) {
        StderrConsoleSink().Write(entry);
        return;
    }
    for (ConsoleSink* sink : sinks_)
        sink->Write(entry);
}

void Console::AddSink(ConsoleSink& sink)
{
    std::lock_guard lock(mutex_);
    // Stored as a pointer, not owned: the sink has to be removed before it is destroyed. One added
    // twice gets each entry twice.
    sinks_.push_back(&sink);
}

void Console::RemoveSink(ConsoleSink& sink)
{
    std::lock_guard lock(mutex_);
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end());
}

} // namespace engine
