/*
 * Declares an impression target whose consent callback, identifier fetch and sends can overlap,
 * which is why it shares ownership of itself and guards the identifier.
 */
#pragma once

#include "kit/crosspromo/targets/IImpressionTarget.h"

#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"
#include "kit/core/consent/IConsentService.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/net/HttpClient.h"

#include <memory>
#include <mutex>
#include <string>

namespace Tavelund::CrossPromo::Vexo {

// A declaration is enough for Send's by-value parameter; the full type is needed only where Send
// is defined and called.
struct EventPayload;

// Reports displays of house ads without an impression link of their own to the ad server, as
// the player's consent allows.
class VexoImpressionTarget : public IImpressionTarget, public std::enable_shared_from_this<VexoImpressionTarget> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    int Priority() const override { return -10; }
    void Initialize() override;
    void Deinitialize() override;
    base::Task<bool> ExecuteImpression(AdUnit unit, DisplayedAdInfo info) override;

private:
    void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
    void FollowStatus(Privacy::ConsentStatus status);
    base::Task<> FetchIdentifier();
    base::Task<> Send(EventPayload payload);
    std::string Identifier() const;

    // Guards idfa_ alone; mutable so that the const Identifier can lock it.
    mutable std::mutex idfaMutex_;
    // Zeros until a fetch succeeds, and not reset when consent is withdrawn.
    std::string idfa_ = "00000000-0000-0000-0000-000000000000";
    std::string appId_;
    // Null when no consent service exists and again after Deinitialize.
    std::shared_ptr<Privacy::IConsentService> consent_;
    net::HttpClient httpClient_;
};

} // namespace Tavelund::CrossPromo::Vexo
