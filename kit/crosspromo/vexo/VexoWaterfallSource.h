#pragma once

#include "kit/crosspromo/service/IWaterfallsSource.h"
#include "kit/crosspromo/vexo/VexoConfigNode.h"

#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"
#include "kit/core/consent/IConsentService.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo::Vexo {

struct QueueResponseElement;

// Fetches the promotions from the ad server once the advertising-identifier consent is decided,
// and hands each unit its waterfall. Queries once per start.
class VexoWaterfallSource : public IWaterfallsSource, public std::enable_shared_from_this<VexoWaterfallSource> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    void Initialize(ControllerLookup getAdController) override;
    void Deinitialize() override;
    base::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
        std::string promotedAppId, AdUnit adUnit, uint16_t fidelityType) override;

private:
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    void OnConsentStatusChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
    void Unsubscribe();
    base::Task<> FetchIdentifierThenQuery();
    base::Task<> Query();
    // The query's waits; each can be cut short by Deinitialize, so that a query still waiting at
    // shutdown ends on the main thread instead of keeping its frame and this source for good.
    base::Task<net::HttpResponse> Send(net::HttpRequest request);
    base::Task<> WaitRealtime(float seconds);
    void ProcessAnswer(const std::string& text, const VexoConfigNode& node);
    void HandOver(AdUnit unit, const char* name, const std::optional<std::vector<QueueResponseElement>>& elements,
        const VexoConfigNode& node);

    ControllerLookup getAdController_;
    std::shared_ptr<VexoConfigNode> configNode_;
    std::string idfa_ = "00000000-0000-0000-0000-000000000000";
    std::string appId_;
    std::shared_ptr<Privacy::IConsentService> consent_;
    bool subscribed_ = false;
    net::CancelToken cancel_;
    std::function<void()> cancelWait_;
    net::HttpClient client_;
};

} // namespace Tavelund::CrossPromo::Vexo
