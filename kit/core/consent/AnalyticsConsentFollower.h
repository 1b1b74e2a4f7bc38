#pragma once

#include "kit/core/consent/IConsentService.h"

#include <functional>
#include <memory>

namespace Tavelund::Firebase {

// Follows the consent service's "Analytics" status: applies it at start when it is decided,
// and every later decision, withdrawals included.
class AnalyticsConsentFollower {
public:
    explicit AnalyticsConsentFollower(std::function<void(bool granted)> apply) : apply(std::move(apply)) { }
    ~AnalyticsConsentFollower() { Stop(); }
    AnalyticsConsentFollower(const AnalyticsConsentFollower&) = delete;
    AnalyticsConsentFollower& operator=(const AnalyticsConsentFollower&) = delete;

    // `owner` names the caller in the log when the kit has no consent service.
    void Start(const char* owner);
    void Stop();

private:
    void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
    void Apply(Privacy::ConsentStatus status);

    std::function<void(bool)> apply;
    std::weak_ptr<Privacy::IConsentService> consentService;
};

} // namespace Tavelund::Firebase
