#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/AdsProvider.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The one door to full-screen ads: adds the placement prefixes, announces the ad on the bus,
// mutes and freezes the game while it is up and restores both on its outcome. A reward is paid
// once, only for the request it came with, and only when the video succeeded.
class PelloraAdsManager : public engine::Behaviour {
public:
    using RewardAction = std::function<void()>;

    static constexpr const char* RewardedPrefix = "RV_";
    static constexpr const char* InterstitialPrefix = "I_";

    static void Describe(engine::ComponentRegistry& registry);

    // The SDK behind the glue for managers started from now on (the host sets it once).
    static void UseProvider(std::shared_ptr<AdsProvider> provider);
    static const std::shared_ptr<AdsProvider>& DefaultProvider();

    void Initialize();
    void SetEvent();

    bool GetRewardedStatus(const std::string& placement);
    // `noReward`, when given, runs instead when the video fails or is cancelled.
    void GetRewarded(RewardAction action, const std::string& placement, RewardAction noReward = {});
    void GetInterstitial(const std::string& placement);
    void GetBanner();
    void ShowBanner();

    void OnVideoSuccess();
    void OnVideoFail();
    void OnVideoCancel();
    void OnInterstitialClose();
    void OnInterstitialFail();

    bool HasPendingReward() const { return static_cast<bool>(targetRewardedAction_); }
    AdsProvider* Provider() const { return provider_.get(); }

    float InterstitialFirstWaitTime = 120.0f;
    float InterstitialRepeatTime = 90.0f;

protected:
    // A host that starts the game again keeps its ads SDK: this manager's handlers leave it.
    void OnDestroy() override;

private:
    void EnterAd();
    void Restore();
    void DropReward();

    std::shared_ptr<AdsProvider> provider_;
    RewardAction targetRewardedAction_;
    RewardAction noRewardAction_;
    bool initialized_ = false;
};

} // namespace KV
