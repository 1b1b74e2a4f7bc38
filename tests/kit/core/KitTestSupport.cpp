/*
 * Captures the kit's log messages so that tests can inspect them, and registers the test types the
 * kit has to know by name. A `LogCapture` registers the types, empties the shared message list and
 * adds its configuration to the logger, which then delivers messages to `CapturedOutput`. The list
 * is static, so captures that overlap in time share it, and starting a new one discards what the
 * earlier one had collected.
 */
#include "KitTestSupport.h"

#include "JsonTestRecords.h"
#include "kit/core/reflection/ReflectionUtility.h"

namespace kit_test {

using namespace Tavelund;
using Logging::Severity;

// Static because the configuration hands the logger a type and not an object, so a test has no
// instance to ask.
std::mutex CapturedOutput::mutex;
std::vector<LogEntry> CapturedOutput::entries;

void CapturedOutput::Log(std::string_view message, uint32_t, Severity severity, Logging::LogContext)
{
    std::lock_guard lock(mutex);
    // The view is copied into a string, since it need not outlive the call.
    entries.push_back({ severity, std::string(message) });
}

const Utility::TypeInfo* CaptureConfig::OutputProviderType() const
{
    return Utility::ReflectionUtility::TypeOf<CapturedOutput>();
}

void EnsureTestTypes()
{
    static std::once_flag once;
    // Later calls do nothing, and a concurrent first call waits until the registration has been
    // handed over.
    std::call_once(once, [] {
        Utility::ReflectionUtility::AddTypeRegistration([](Utility::TypeRegistry& registry) {
            registry.Register<CapturedOutput>("KitTests.CapturedOutput", "KitTests").Base<Logging::ILoggerOutput>();
            RegisterJsonTestRecords(registry);
        });
    });
}

LogCapture::LogCapture(Severity filter, std::optional<std::vector<Logging::CategoryConfig>> categories)
    : config(std::make_shared<CaptureConfig>())
{
    // The types go first, because the configuration names its output by its registered type.
    EnsureTestTypes();
    {
        std::lock_guard lock(CapturedOutput::mutex);
        CapturedOutput::entries.clear();
    }
    config->filter = filter;
    config->categories = std::move(categories);
    Logging::Log::AddConfig(config);
}

LogCapture::~LogCapture()
{
    Logging::Log::RemoveConfig(config);
}

std::vector<LogEntry> LogCapture::Entries() const
{
    // Returns a copy made under the lock, so callers can walk through it while logging goes on.
    std::lock_guard lock(CapturedOutput::mutex);
    return CapturedOutput::entries;
}

bool LogCapture::Contains(Severity severity, const std::string& part) const
{
    for (const auto& entry : Entries()) {
        if (entry.severity == severity && entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::Count(Severity severity) const
{
    size_t count = 0;
    for (const auto& entry : Entries())
        count += entry.severity == severity ? 1 : 0;
    return count;
}

} // namespace kit_test
