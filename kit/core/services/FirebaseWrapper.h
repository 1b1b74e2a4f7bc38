#pragma once

#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"

#include <memory>

namespace Tavelund::Firebase {

// The platform implementations behind the services: the first registered type implementing
// the interface, made on first use and kept for the process. None is an error.
class FirebaseWrapper {
public:
    static std::shared_ptr<IFirebase> Firebase();
    // Forgets the implementations, for hosts and tests that start afresh.
    static void Forget();
};

class FirebaseRemoteConfigWrapper {
public:
    static std::shared_ptr<IFirebaseRemoteConfig> FirebaseRemoteConfig();
};

} // namespace Tavelund::Firebase
