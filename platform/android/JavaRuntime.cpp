/*
 * Keeps one process-wide table of Java class definitions and a count of open handles. Functions
 * that touch the table hold its mutex, while the count is atomic and needs no lock. The platform's
 * own class is entered when the state is first built and again on each Clear.
 */
#include "platform/android/JavaRuntime.h"

#include "platform/android/JavaBundle.h"

#include <atomic>
#include <map>
#include <mutex>

namespace android {

namespace {

class BundleClass : public JavaClassDefinition {
public:
    std::shared_ptr<JavaObject> New(const std::string&, const JavaArgs&) override
    {
        return std::make_shared<JavaBundle>();
    }
};

struct RuntimeState {
    std::mutex mutex;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<JavaClassDefinition>, std::less<>> classes;
    std::atomic<int> liveHandles { 0 };

    RuntimeState() { AddPlatformClasses(); }

    void AddPlatformClasses() { classes[JavaBundle::JavaClassName] = std::make_shared<BundleClass>(); }
};

// Built on first use, which the language makes thread-safe, so it is ready even for callers that
// run during static initialisation.
RuntimeState& State()
{
    static RuntimeState state;
    return state;
}

} // namespace

void JavaRuntime::Define(std::string className, std::shared_ptr<JavaClassDefinition> definition)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.classes[std::move(className)] = std::move(definition);
}

void JavaRuntime::Undefine(std::string_view className)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Erases by iterator, since std::map cannot erase by a string_view key before C++23. An
    // unknown name is ignored.
    if (auto found = state.classes.find(className); found != state.classes.end()) state.classes.erase(found);
}

void JavaRuntime::Clear()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.classes.clear();
    // Still under the lock, so a concurrent Find cannot see the table without the platform
    // classes.
    state.AddPlatformClasses();
}

std::shared_ptr<JavaClassDefinition> JavaRuntime::Find(std::string_view className)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = state.classes.find(className);
    // The caller gets its own shared_ptr, so the definition stays alive even if it is undefined or
    // replaced after the lock is released.
    return found == state.classes.end() ? nullptr : found->second;
}

int JavaRuntime::LiveHandles()
{
    return State().liveHandles.load();
}

void JavaRuntime::Retain()
{
    ++State().liveHandles;
}

void JavaRuntime::Release()
{
    --State().liveHandles;
}

} // namespace android
