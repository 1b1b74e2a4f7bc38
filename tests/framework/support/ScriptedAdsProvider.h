#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/ads/AdsProvider.h"

namespace KV {

// An ads SDK stand-in: every ad is ready unless told otherwise, and each shown ad ends with the
// next scripted outcome at the end of the frame (never inside the show call), as the SDK does.
class ScriptedAdsProvider : public AdsProvider {
public:
    enum class Outcome { Success, Fail, Cancel };

    void Start() override { started_ = true; }
    bool IsRewardedReady(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override { ++bannersShown_; }
    bool InitializationComplete() const override { return started_; }

    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    // Outcomes of the next rewarded videos; when none is queued a video succeeds.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    // When set, an outcome is raised inside the show call, as a faulty SDK might.
    void SetImmediate(bool immediate) { immediate_ = immediate; }

    const std::vector<std::string>& ReadinessAsked() const { return readinessAsked_; }
    const std::vector<std::string>& Shown() const { return shown_; }
    int BannersShown() const { return bannersShown_; }
    bool Started() const { return started_; }

private:
    void Deliver(base::Event<>& outcome);
    base::Event<>& NextRewardedOutcome();

    bool started_ = false;
    bool rewardedReady_ = true;
    bool interstitialReady_ = true;
    bool immediate_ = false;
    int bannersShown_ = 0;
    std::deque<Outcome> outcomes_;
    std::vector<std::string> readinessAsked_;
    std::vector<std::string> shown_;
};

} // namespace KV
