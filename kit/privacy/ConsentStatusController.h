#pragma once

#include "kit/core/services/IAdvertisingIdService.h"
#include "kit/privacy/IConsentStatusData.h"

#include "base/Event.h"

#include <memory>
#include <string>

namespace Tavelund::Privacy::Data {

// The store named by configuration, with the advertising-identifier status taken from its
// service instead.
class ConsentStatusController : public IConsentStatusData {
public:
    explicit ConsentStatusController(const std::string& consentStatusDataTypeName);
    ~ConsentStatusController() override;
    ConsentStatusController(const ConsentStatusController&) = delete;
    ConsentStatusController& operator=(const ConsentStatusController&) = delete;

    // Raised when the advertising-identifier service reports a new status.
    base::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

    base::Task<> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType type) override;
    // What the store holds, the advertising identifier's written value included.
    ConsentStatus GetStoredConsentStatus(ConsentType type) const;
    void SetConsentStatus(ConsentType type, ConsentStatus status) override;
    base::Task<bool> SaveConsentStatuses() override;

private:
    void OnAdvertisingIdStatusChanged(ConsentStatus status);

    std::shared_ptr<IConsentStatusData> consentStatusData_;
    std::weak_ptr<AdvertisingId::IAdvertisingIdService> advertisingIdService_;
};

} // namespace Tavelund::Privacy::Data
