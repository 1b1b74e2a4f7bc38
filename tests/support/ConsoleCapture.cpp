/*
 * Collects the log entries that the console passes to its sinks, so that tests can query them by
 * level. The object registers itself on construction and unregisters on destruction, so the
 * console must outlive it. One mutex guards the list in writes and queries alike, and queries hand
 * out copies, counts or flags, never references into the list.
 */
#include "tests/support/ConsoleCapture.h"

#include <algorithm>

namespace support {

ConsoleCapture::ConsoleCapture(engine::Console& console) : console_(console)
{
    console_.AddSink(*this);
}

ConsoleCapture::~ConsoleCapture()
{
    console_.RemoveSink(*this);
}

void ConsoleCapture::Write(const engine::LogEntry& entry)
{
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<engine::LogEntry> ConsoleCapture::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> ConsoleCapture::Messages(engine::LogLevel level) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& entry : entries_)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

size_t ConsoleCapture::Count(engine::LogLevel level) const
{
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [level](const auto& entry) { return entry.level == level; }));
}

bool ConsoleCapture::Contains(engine::LogLevel level, std::string_view fragment) const
{
    std::lock_guard lock(mutex_);
    // The match is case-sensitive, and an empty fragment matches any entry of the level.
    return std::any_of(entries_.begin(), entries_.end(),
        [&](const auto& entry) { return entry.level == level && entry.message.find(fragment) != std::string::npos; });
}

void ConsoleCapture::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace support
