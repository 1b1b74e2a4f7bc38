#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/IConsentStatusData.h"

namespace Tavelund::Privacy::Data {

// One integer preference per type; saving leaves the write to disk to the engine.
class PrefsConsentStatusData : public IConsentStatusData {
public:
    static void Describe(Utility::TypeRegistry& registry);

    base::Task<> WaitForInitialization() override { return base::Task<>::Completed(); }
    ConsentStatus GetConsentStatus(ConsentType type) override;
    void SetConsentStatus(ConsentType type, ConsentStatus status) override;
    base::Task<bool> SaveConsentStatuses() override { return base::Task<bool>::FromResult(true); }
};

} // namespace Tavelund::Privacy::Data
