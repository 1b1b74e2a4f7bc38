/*
 * Contract of a store that reads and writes one status per type synchronously, with asynchronous
 * initialisation and saving around that; setting and saving are separate steps, so several changes
 * can share one save.
 */
#pragma once

#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy::Data {

// Where the statuses are kept.
class IConsentStatusData {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~IConsentStatusData() = default;
    virtual base::Task<> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus(ConsentType type) = 0;
    virtual void SetConsentStatus(ConsentType type, ConsentStatus status) = 0;
    // True when saved.
    virtual base::Task<bool> SaveConsentStatuses() = 0;
};

} // namespace Tavelund::Privacy::Data
