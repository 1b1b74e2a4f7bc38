#pragma once

#include <array>
#include <utility>

#include "base/ThreadSafeEvent.h"
#include "framework/ads/AdsProvider.h"

namespace KV {

// The ads glue's provider on the kit's ads SDK: calls go to the SDK's static facade and the
// SDK's outcome events are relayed to the glue.
class LMSDKAdsProvider : public AdsProvider {
public:
    LMSDKAdsProvider();
    ~LMSDKAdsProvider() override;

    void Start() override;
    bool IsRewardedReady(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override;
    bool InitializationComplete() const override;

private:
    using Relay = std::pair<base::ThreadSafeEvent<>*, base::Delegate<void()>>;
    std::array<Relay, 6> Relays();

    void OnVideoSuccess() { VideoSuccessEvent.Raise(); }
    void OnVideoFail() { VideoFailEvent.Raise(); }
    void OnVideoCancel() { VideoCancelEvent.Raise(); }
    void OnInterstitialClose() { InterstitialCloseEvent.Raise(); }
    void OnInterstitialFail() { InterstitialFailEvent.Raise(); }
    void OnInitializationStart() { InitializationStartEvent.Raise(); }
};

} // namespace KV
