#pragma once

#include "kit/core/consent/ConsentViewResult.h"
#include "kit/core/container/ICoreService.h"

#include "base/Delegate.h"
#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy {

// The player's answer per consent type, asked through consent views and announced on change.
// Listeners may be added and removed from any thread.
class IConsentService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    using StatusChangedHandler = base::Delegate<void(ConsentType, ConsentStatus)>;

    virtual void AddConsentStatusChanged(const StatusChangedHandler& handler) = 0;
    virtual void RemoveConsentStatusChanged(const StatusChangedHandler& handler) = 0;
    // For one single type; anything else is Unknown.
    virtual ConsentStatus GetConsentStatus(ConsentType type) = 0;
    // Writes each single type of the mask; raises and saves nothing.
    virtual void SetConsentStatus(ConsentType types, ConsentStatus status) = 0;
    virtual base::Task<ConsentViewResult> AskForConsentAsync(ConsentType types) = 0;
    virtual base::Task<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

} // namespace Tavelund::Privacy
