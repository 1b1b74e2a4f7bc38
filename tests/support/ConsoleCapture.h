#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/loop/Console.h"

namespace support {

// Keeps what the console writes while it is alive, instead of standard error.
class ConsoleCapture : public engine::ConsoleSink {
public:
    explicit ConsoleCapture(engine::Console& console);
    ~ConsoleCapture() override;
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    void Write(const engine::LogEntry& entry) override;

    std::vector<engine::LogEntry> Entries() const;
    std::vector<std::string> Messages(engine::LogLevel level) const;
    size_t Count(engine::LogLevel level) const;
    // Some message of that level contains `fragment`.
    bool Contains(engine::LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    engine::Console& console_;
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
};

} // namespace support
