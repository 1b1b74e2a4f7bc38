/*
 * Forwards ad calls to the static LMSDK facade and passes the SDK's outcome events on to this
 * object's own events. One table of event and handler pairs drives both ends of the lifetime: the
 * constructor subscribes from it and the destructor unsubscribes from it.
 */
#include "framework/ads/LMSDKAdsProvider.h"

#include "kit/ads/sdk/LMSDK.h"

namespace KV {

using Pellora::LM::LMSDK;

// The SDK's outcome events and the handlers that raise the glue's events of the same name.
std::array<LMSDKAdsProvider::Relay, 6> LMSDKAdsProvider::Relays()
{
    using Handler = base::Delegate<void()>;
    // Built anew on each call and bound to this object, so a pair added here is both subscribed
    // and unsubscribed without touching the constructor or destructor.
    return { {
        { &LMSDK::VideoSuccessEvent, Handler::Bind<&LMSDKAdsProvider::OnVideoSuccess>(this) },
        { &LMSDK::VideoFailEvent, Handler::Bind<&LMSDKAdsProvider::OnVideoFail>(this) },
        { &LMSDK::VideoCancelEvent, Handler::Bind<&LMSDKAdsProvider::OnVideoCancel>(this) },
        { &LMSDK::InterstitialCloseEvent, Handler::Bind<&LMSDKAdsProvider::OnInterstitialClose>(this) },
        { &LMSDK::InterstitialFailEvent, Handler::Bind<&LMSDKAdsProvider::OnInterstitialFail>(this) },
        { &LMSDK::InitializationStartEvent, Handler::Bind<&LMSDKAdsProvider::OnInitializationStart>(this) },
    } };
}

LMSDKAdsProvider::LMSDKAdsProvider()
{
    for (auto& [event, handler] : Relays())
        *event += handler;
}

// The SDK's events are static and outlive this object, so the handlers must leave before it is
// gone. The delegates are bound afresh here, so removal relies on equal bindings matching, not on
// the same delegate instance.
LMSDKAdsProvider::~LMSDKAdsProvider()
{
    for (auto& [event, handler] : Relays())
        *event -= handler;
}

void LMSDKAdsProvider::Start()
{
    LMSDK::StartLMSDK();
}

bool LMSDKAdsProvider::IsRewardedReady(const std::string& placement)
{
    return LMSDK::IsRewardedReady(placement, false);
}

void LMSDKAdsProvider::ShowRewarded(const std::string& placement)
{
    LMSDK::ShowRewarded(placement);
}

bool LMSDKAdsProvider::IsInterstitialReady(const std::string& placement)
{
    return LMSDK::IsInterstitialReady(placement);
}

void LMSDKAdsProvider::ShowInterstitial(const std::string& placement)
{
    LMSDK::ShowInterstitial(placement);
}

void LMSDKAdsProvider::ShowBanner()
{
    LMSDK::ShowBanner();
}

bool LMSDKAdsProvider::InitializationComplete() const
{
    return LMSDK::InitializationComplete();
}

} // namespace KV
