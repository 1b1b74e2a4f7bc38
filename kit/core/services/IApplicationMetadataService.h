#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>

namespace Tavelund::Metadata {

// The store identifier and the privacy-policy and terms-of-service addresses, localised by
// the device language.
class IApplicationMetadataService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual std::string StoreApplicationIdentifier() const = 0;
    virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
    virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

} // namespace Tavelund::Metadata
