#pragma once

#include "kit/core/logging/ILoggerOutput.h"
#include "kit/core/logging/ILoggerOutputConfig.h"
#include "kit/core/logging/Log.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kit_test {

// A configuration under which the kit waits for the test to start it.
inline constexpr const char* ManualStart = R"({"servicesFacade":{"initializeCoreAutomatically":false}})";

// Registers the test library's types once (after the kit's own).
void EnsureTestTypes();

struct LogEntry {
    Tavelund::Logging::Severity severity;
    std::string message;
};

// Output that keeps every message it gets.
class CapturedOutput : public Tavelund::Logging::ILoggerOutput {
public:
    void Log(std::string_view message, uint32_t priority, Tavelund::Logging::Severity severity,
        Tavelund::Logging::LogContext context) override;

    static std::mutex mutex;
    static std::vector<LogEntry> entries;
};

class CaptureConfig : public Tavelund::Logging::ILoggerOutputConfig {
public:
    std::optional<std::vector<Tavelund::Logging::CategoryConfig>> categories;
    Tavelund::Logging::Severity filter = Tavelund::Logging::Severity::All;

    std::optional<std::vector<Tavelund::Logging::CategoryConfig>> Categories() const override { return categories; }
    Tavelund::Logging::Severity TypeFilter() const override { return filter; }
    const Tavelund::Utility::TypeInfo* OutputProviderType() const override;
    bool DisableBuiltInOutput() const override { return false; }
};

// Adds a capturing output to the kit's logger for its lifetime.
class LogCapture {
public:
    explicit LogCapture(Tavelund::Logging::Severity filter = Tavelund::Logging::Severity::All,
        std::optional<std::vector<Tavelund::Logging::CategoryConfig>> categories = std::nullopt);
    ~LogCapture();

    std::vector<LogEntry> Entries() const;
    bool Contains(Tavelund::Logging::Severity severity, const std::string& part) const;
    size_t Count(Tavelund::Logging::Severity severity) const;

private:
    std::shared_ptr<CaptureConfig> config;
};

} // namespace kit_test
