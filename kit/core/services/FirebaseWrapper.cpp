/*
 * Finds, creates and caches one analytics and one remote-configuration implementation. Both
 * accessors go through Find, which works on its own cache slot but shares a single mutex with the
 * other and with Forget.
 */
#include "kit/core/services/FirebaseWrapper.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <mutex>
#include <stdexcept>

namespace Tavelund::Firebase {

using Utility::ReflectionUtility;

namespace {

struct Implementations {
    std::mutex mutex;
    std::shared_ptr<IFirebase> firebase;
    std::shared_ptr<IFirebaseRemoteConfig> remoteConfig;
};

// A function-local static is built on first use and thread-safely, so it is ready even for calls
// made during static initialisation.
Implementations& Installed()
{
    static Implementations state;
    return state;
}

template<class I> std::shared_ptr<I> Find(std::shared_ptr<I>& cached, const char* missing)
{
    // Held while the instance is constructed. std::mutex is not recursive, so an implementation's
    // constructor must not call either accessor.
    std::lock_guard lock(Installed().mutex);
    if (cached) return cached;
    auto types = ReflectionUtility::GetInheritingTypes(ReflectionUtility::TypeOf<I>());
    // Failures are not remembered: the slot stays null after a throw, and the next call searches
    // again.
    if (types.empty()) throw std::runtime_error(missing);
    cached = ReflectionUtility::CreateInstance<I>(types.front());
    if (!cached)
        throw std::runtime_error(std::string(missing) + " Could not create " + types.front()->FullName() + ".");
    Logging::Log::InfoFormat("Created: {0}", types.front()->FullName());
    return cached;
}

} // namespace

std::shared_ptr<IFirebase> FirebaseWrapper::Firebase()
{
    return Find(Installed().firebase, "No Firebase implementation found.");
}

void FirebaseWrapper::Forget()
{
    // Callers that still hold a shared pointer keep the old instance alive; the next request
    // creates a new one.
    std::lock_guard lock(Installed().mutex);
    Installed().firebase.reset();
    Installed().remoteConfig.reset();
}

std::shared_ptr<IFirebaseRemoteConfig> FirebaseRemoteConfigWrapper::FirebaseRemoteConfig()
{
    return Find(Installed().remoteConfig, "No Firebase Remote Config implementation found.");
}

} // namespace Tavelund::Firebase
