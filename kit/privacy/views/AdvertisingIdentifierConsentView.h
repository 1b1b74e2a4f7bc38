#pragma once

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/IConsentView.h"

namespace Tavelund::Privacy {

// The advertising-identifier type asks nothing: its status comes from the advertising-identifier
// service, so the given states are answered unchanged.
class AdvertisingIdentifierConsentView : public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    bool SupportsConsentManagement() const override { return false; }
    base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override
    {
        return base::Task<ConsentViewResult>::FromResult(ConsentViewResult(std::move(states)));
    }

    static void Describe(Utility::TypeRegistry& registry);
};

} // namespace Tavelund::Privacy
