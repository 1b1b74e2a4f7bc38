/*
 * Declares the metadata service, which serves its answers from two members filled in OnInitialize:
 * the store identifier and the shared configuration node.
 */
#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/ApplicationMetadataConfigNode.h"
#include "kit/core/services/IApplicationMetadataService.h"

#include <memory>
#include <string>

namespace Tavelund::Metadata {

class ApplicationMetadataService : public CoreService, public IApplicationMetadataService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    std::string StoreApplicationIdentifier() const override { return storeApplicationIdentifier; }
    std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const override;
    std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const override;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override { }

private:
    // ownUrl is the fallback and is copied before any change, so the node's own text is never
    // modified by the mobile switch.
    std::string LocalizedUrl(
        std::string LocalizedPrivacyPolicyUrls::*localized, const std::string& ownUrl, bool mobile) const;

    std::string storeApplicationIdentifier;
    // Starts as a default node, not null, so the getters can dereference it even before
    // OnInitialize has replaced it.
    std::shared_ptr<ApplicationMetadataConfigNode> node = std::make_shared<ApplicationMetadataConfigNode>();
};

} // namespace Tavelund::Metadata
