/*
 * Offers the static calls through which code logs, either with a ready message or with a format
 * text and arguments. Both routes end in the private Write, which hands the message, its options
 * and the caller's source location to the shared logger. The location matters because categories
 * are derived from the calling function's name. Formatting is wrapped in a deferred message, so
 * its cost is paid only on acceptance.
 */
#pragma once

#include "kit/core/logging/FilteredLogger.h"
#include "kit/core/logging/LogFormat.h"
#include "kit/core/logging/LogMessage.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace Tavelund::Logging {

// Optional priority and engine context of a message.
struct LogOptions {
    // Left implicit so that a call can pass a bare number as the priority, as in Log::Info("text",
    // 5).
    LogOptions(uint32_t priority = 0, LogContext context = nullptr) : priority(priority), context(context) { }

    uint32_t priority;
    LogContext context;
};

// A format text that remembers where it was written, for the caller's category.
struct FormatString {
    // A default location argument cannot follow a parameter pack, so the location is captured in
    // this implicit conversion instead, at the place where the format text is passed.
    template<class S>
    requires std::is_convertible_v<const S&, std::string_view> FormatString(
        const S& text, std::source_location caller = std::source_location::current())
        : text(text), caller(caller)
    {
    }

    // A view, not a copy: the text must live until the logging call returns.
    std::string_view text;
    std::source_location caller;
};

// The kit's logging facade over one filtered logger made on first use. Thread-safe.
class Log {
public:
    using Where = std::source_location;

    // The default argument is evaluated at the call site, so it names the calling function. A
    // wrapper should pass its own caller's location on, or its messages take the wrapper's
    // category.
    static void Info(const LogMessage& message, LogOptions options = {}, Where caller = Where::current())
    {
        Write(Severity::Info, message, options, caller);
    }
    static void Warning(const LogMessage& message, LogOptions options = {}, Where caller = Where::current())
    {
        Write(Severity::Warning, message, options, caller);
    }
    static void Error(const LogMessage& message, LogOptions options = {}, Where caller = Where::current())
    {
        Write(Severity::Error, message, options, caller);
    }

    // The text is formatted only when some output accepts the message.
    template<class... A> static void InfoFormat(FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Info, {}, format, arguments...);
    }
    // Options come first here because everything after the format text is taken as an argument. A
    // leading number selects this overload, since it cannot convert to a format text.
    template<class... A> static void InfoFormat(LogOptions options, FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Info, options, format, arguments...);
    }
    template<class... A> static void WarningFormat(FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Warning, {}, format, arguments...);
    }
    template<class... A> static void WarningFormat(LogOptions options, FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Warning, options, format, arguments...);
    }
    template<class... A> static void ErrorFormat(FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Error, {}, format, arguments...);
    }
    template<class... A> static void ErrorFormat(LogOptions options, FormatString format, const A&... arguments)
    {
        WriteFormat(Severity::Error, options, format, arguments...);
    }

    // Lets a caller skip costly preparation. A null configuration means the logger's default one,
    // not all of them.
    static bool CanDisplayLog(Severity severity, uint32_t priority = 0, const ILoggerOutputConfig* config = nullptr,
        Where caller = Where::current());
    static void AddConfig(const FilteredLogger::ConfigPtr& config);
    static void RemoveConfig(const FilteredLogger::ConfigPtr& config);
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool value);
    // False only while the logger is being built.
    static bool IsCreated();

private:
    static void Write(Severity severity, const LogMessage& message, LogOptions options, const Where& caller);

    template<class... A>
    static void WriteFormat(Severity severity, LogOptions options, const FormatString& format, const A&... arguments)
    {
        // Capturing by reference works because the function runs, if at all, before Write returns.
        // The location comes from the format text, as one taken here would name this function.
        Write(severity, LogMessage([&] { return Format(format.text, arguments...); }), options, format.caller);
    }
};

// Forwarders usable as event targets.
struct LogEvents {
    // The location defaults to this forwarder, so these messages are categorised under LogEvents
    // and not under the code that raised the event.
    static void Info(const std::string& message) { Log::Info(message); }
    static void Warning(const std::string& message) { Log::Warning(message); }
    static void Error(const std::string& message) { Log::Error(message); }
};

} // namespace Tavelund::Logging
