/*
 * Keeps process-wide copies of engine paths and the batch-mode flag behind one mutex.
 * CacheRuntimeValues reads the engine and stores each value through the public setters; after that
 * the getters do not touch the engine. Until then the paths are empty and batch mode is false.
 * Readers get copies, so nothing they hold changes when a setter runs.
 */
#include "kit/core/services/Application.h"

#include "platform/engine/loop/Engine.h"

#include <mutex>

namespace Tavelund::Host {

namespace {

// The mutex guards all the other fields, so they are to be reached only while it is held.
struct Values {
    std::mutex mutex;
    bool batchMode = false;
    std::string dataPath;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string streamingAssetsPath;
};

// A local static is created on first use, and the language makes that creation thread-safe, so
// callers in other static initializers can use it too.
Values& Cached()
{
    static Values values;
    return values;
}

// The pointer to member selects the field, so one locked path serves all four strings. The
// returned copy is made before the lock is released.
std::string Read(std::string Values::*member)
{
    auto& values = Cached();
    std::lock_guard lock(values.mutex);
    return values.*member;
}

// The mutex is not recursive: calling Read or Write while holding it would deadlock.
void Write(std::string Values::*member, std::string value)
{
    auto& values = Cached();
    std::lock_guard lock(values.mutex);
    values.*member = std::move(value);
}

} // namespace

// Each setter locks on its own, so a thread reading during this call can see some new values
// beside old ones.
void Application::CacheRuntimeValues()
{
    const auto& app = engine::App();
    const auto& paths = app.Paths();
    SetIsBatchMode(app.IsBatchMode());
    SetDataPath(paths.dataPath.string());
    SetPersistentDataPath(paths.persistentDataPath.string());
    SetTemporaryCachePath(paths.temporaryCachePath.string());
    SetStreamingAssetsPath(paths.streamingAssetsPath.string());
}

bool Application::IsBatchMode()
{
    auto& values = Cached();
    std::lock_guard lock(values.mutex);
    return values.batchMode;
}

void Application::SetIsBatchMode(bool value)
{
    auto& values = Cached();
    std::lock_guard lock(values.mutex);
    values.batchMode = value;
}

std::string Application::DataPath()
{
    return Read(&Values::dataPath);
}
void Application::SetDataPath(std::string value)
{
    Write(&Values::dataPath, std::move(value));
}
std::string Application::PersistentDataPath()
{
    return Read(&Values::persistentDataPath);
}
void Application::SetPersistentDataPath(std::string value)
{
    Write(&Values::persistentDataPath, std::move(value));
}
std::string Application::TemporaryCachePath()
{
    return Read(&Values::temporaryCachePath);
}
void Application::SetTemporaryCachePath(std::string value)
{
    Write(&Values::temporaryCachePath, std::move(value));
}
std::string Application::StreamingAssetsPath()
{
    return Read(&Values::streamingAssetsPath);
}
void Application::SetStreamingAssetsPath(std::string value)
{
    Write(&Values::streamingAssetsPath, std::move(value));
}

} // namespace Tavelund::Host
