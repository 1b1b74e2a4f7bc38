#pragma once

#include <string>

#include "base/Event.h"

namespace KV {

// What the ads glue needs of the ads SDK: readiness, showing, and the outcome events. The
// SDK's facade is connected behind it; tests and the demo use a scripted one.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    virtual void Start() = 0;
    virtual bool IsRewardedReady(const std::string& placement) = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual bool InitializationComplete() const = 0;

    base::Event<> VideoSuccessEvent;
    base::Event<> VideoFailEvent;
    base::Event<> VideoCancelEvent;
    base::Event<> InterstitialCloseEvent;
    base::Event<> InterstitialFailEvent;
    base::Event<> InitializationStartEvent;
};

} // namespace KV
