#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RefTarget;

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context; // name of the object the message is about, or empty
};

class ConsoleSink {
public:
    virtual ~ConsoleSink() = default;
    // May be called from any thread.
    virtual void Write(const LogEntry& entry) = 0;
};

// "[Warning] message (context)" lines on standard error.
class StderrConsoleSink : public ConsoleSink {
public:
    void Write(const LogEntry& entry) override;
};

// The engine's log. The static calls reach the running engine's console from any thread; with
// no engine, or no sink installed, messages go to standard error so that none is lost.
class Console {
public:
    static void Info(std::string_view message, const RefTarget* context = nullptr);
    static void Warning(std::string_view message, const RefTarget* context = nullptr);
    static void Error(std::string_view message, const RefTarget* context = nullptr);

    void Write(LogLevel level, std::string_view message, const RefTarget* context = nullptr);
    void AddSink(ConsoleSink& sink);
    void RemoveSink(ConsoleSink& sink);

private:
    static void Send(LogLevel level, std::string_view message, const RefTarget* context);

    std::mutex mutex_;
    std::vector<ConsoleSink*> sinks_;
};

} // namespace engine
