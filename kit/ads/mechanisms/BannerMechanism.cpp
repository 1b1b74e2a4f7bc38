/*
 * Alternates mediated and house banners, with count_ choosing the kind for each show. ShowBanner
 * reads the configuration, starts the timer and shows one kind; Update hides it after the refresh
 * time and calls ShowBanner for the next. A full-screen ad hides the banner through
 * FullscreenAdShowed, and the closing or failing of such an ad leads to AfterFullscreenAd, which
 * brings it back if it is still wanted. bannerShouldBeShowed_ holds that wish, apart from
 * bannerOnScreen_, which tells what is up now.
 */
#include "kit/ads/mechanisms/BannerMechanism.h"

#include "base/NumberText.h"
#include "kit/ads/mediation/IAdsProvider.h"
#include "kit/ads/sdk/LMSDK.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Engine.h"

using Pellora::LM::HouseAds;
using Pellora::LM::HouseAdUnit;
using Pellora::LM::IAdsProvider;
using Pellora::LM::LMSDK;

namespace {

// Used when the parameter is empty or the refresh time comes out as 0.
constexpr float DefaultRefreshTime = 20.0f;

BannerMechanism* instance = nullptr;

} // namespace

BannerMechanism* BannerMechanism::Instance()
{
    return instance;
}

bool BannerMechanism::BannerOnScreen()
{
    return instance && instance->bannerOnScreen_;
}

void BannerMechanism::Awake()
{
    instance = this;
    auto after = base::Delegate<void()>::Bind<&BannerMechanism::AfterFullscreenAd>(this);
    LMSDK::InterstitialCloseEvent.Add(after);
    LMSDK::InterstitialFailEvent.Add(after);
    LMSDK::VideoCancelEvent.Add(after);
    LMSDK::VideoFailEvent.Add(after);
    LMSDK::VideoSuccessEvent.Add(after);
}

void BannerMechanism::OnDestroy()
{
    auto after = base::Delegate<void()>::Bind<&BannerMechanism::AfterFullscreenAd>(this);
    LMSDK::InterstitialCloseEvent.Remove(after);
    LMSDK::InterstitialFailEvent.Remove(after);
    LMSDK::VideoCancelEvent.Remove(after);
    LMSDK::VideoFailEvent.Remove(after);
    LMSDK::VideoSuccessEvent.Remove(after);
    // Passing null takes CatchBanner off the provider's event.
    SetAdsProvider(nullptr);
    if (currentlyDisplayedCrossPromoBanner_)
        currentlyDisplayedCrossPromoBanner_->Shown.Remove(
            base::Delegate<void()>::Bind<&BannerMechanism::HouseBannerShown>(this));
    *alive_ = false;
    // A later instance may have replaced this one in Awake, and its pointer must survive.
    if (instance == this) instance = nullptr;
}

void BannerMechanism::SetAdsProvider(IAdsProvider* provider)
{
    if (adsProvider_)
        adsProvider_->BannerShowEvent.Remove(base::Delegate<void()>::Bind<&BannerMechanism::CatchBanner>(this));
    adsProvider_ = provider;
    if (adsProvider_)
        adsProvider_->BannerShowEvent.Add(base::Delegate<void()>::Bind<&BannerMechanism::CatchBanner>(this));
}

void BannerMechanism::ShowBanner()
{
    if (!LMSDK::InitializationComplete() || bannerOnScreen_ || interstitialOnScreen_) return;
    // Clears what the last show left. It also clears bannerShouldBeShowed_, so the flag has to be
    // set after this call.
    HideBanner(true);
    bannerShouldBeShowed_ = true;
    ReadRefreshTime();
    timerRunning_ = true;
    timer_ = engine::Time().RealTime();
    ReadInterval();
    // With an interval of 3, counts 0, 3 and 6 are house turns and those between go to the
    // mediation. The test for a positive interval also keeps the remainder from dividing by zero.
    if (interval_ > 0 && count_ % interval_ == 0) {
        vexoOnScreen_ = true;
        // A banner that HideBanner only hid is shown again instead of asking for a new one.
        if (!currentlyDisplayedCrossPromoBanner_)
            currentlyDisplayedCrossPromoBanner_ = HouseAds::GetAd(HouseAdUnit::Banner);
        if (currentlyDisplayedCrossPromoBanner_) {
            currentlyDisplayedCrossPromoBanner_->Shown.Add(
                base::Delegate<void()>::Bind<&BannerMechanism::HouseBannerShown>(this));
            currentlyDisplayedCrossPromoBanner_->Show();
        }
        if (adsProvider_) adsProvider_->HideBanner();
        ++count_;
        bannerOnScreen_ = true;
        return;
    }
    if (adsProvider_) {
        adsProvider_->ShowBanner();
        ++count_;
        bannerOnScreen_ = true;
    } else if (!bannerQueued_) {
        // The flag keeps repeated calls from starting a second waiting routine while there is no
        // provider.
        bannerQueued_ = true;
        StartRoutine(QueueRoutine());
    }
}

engine::Routine BannerMechanism::QueueRoutine()
{
    while (!adsProvider_)
        co_await engine::WaitRealSeconds(1.0);
    adsProvider_->ShowBanner();
    bannerQueued_ = false;
}

// Text that is not a number keeps the previous time. For example "30" gives 30, while a bad text
// on the first read leaves 0, which then becomes 20.
void BannerMechanism::ReadRefreshTime()
{
    std::string text = LMSDK::GetParameter("BannerRefreshTime");
    if (text.empty()) {
        refreshTimer_ = DefaultRefreshTime;
    } else if (auto parsed = base::ParseFloat(text)) {
        refreshTimer_ = *parsed;
    } else {
        engine::Console::Warning("vexo banner time refresh parse error: '" + text + "' is not a number");
    }
    if (refreshTimer_ == 0.0f) refreshTimer_ = DefaultRefreshTime;
}

void BannerMechanism::ReadInterval()
{
    std::string text = LMSDK::GetParameter("VexoBannerInterval");
    if (text.empty()) {
        interval_ = 0;
        return;
    }
    auto parsed = base::ParseInt32(text);
    if (!parsed) engine::Console::Warning("qyx banner config parse error: '" + text + "' is not an integer");
    // An interval of 0 turns off house banners here and the timed refresh in Update.
    interval_ = parsed.value_or(0);
}

// With userAction false the wish for a banner is kept, so it can return after a full-screen ad or
// a refresh.
void BannerMechanism::HideBanner(bool userAction)
{
    // Adds up the house banner's time over several shows, and must run before vexoOnScreen_ is
    // cleared. With a refresh time of 20, a banner up for 12 seconds is only hidden; after 9 more
    // the total is 21, so it is destroyed and the total restarts.
    if (vexoOnScreen_) vexoBannerTime_ += engine::Time().RealTime() - timer_;
    if (userAction) bannerShouldBeShowed_ = false;
    bannerOnScreen_ = false;
    vexoOnScreen_ = false;
    timerRunning_ = false;
    if (auto& banner = currentlyDisplayedCrossPromoBanner_) {
        banner->Shown.Remove(base::Delegate<void()>::Bind<&BannerMechanism::HouseBannerShown>(this));
        if (vexoBannerTime_ > refreshTimer_) {
            banner->Destroy();
            banner.reset();
            vexoBannerTime_ = 0;
        } else {
            banner->Hide();
        }
    } else if (vexoBannerTime_ > refreshTimer_) {
        vexoBannerTime_ = 0;
    }
    if (adsProvider_) adsProvider_->HideBanner();
}

void BannerMechanism::FullscreenAdShowed()
{
    // Set even when no banner is up, so that ShowBanner refuses until AfterFullscreenAd clears it.
    interstitialOnScreen_ = true;
    if (bannerOnScreen_) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd()
{
    interstitialOnScreen_ = false;
    if (bannerShouldBeShowed_ && !bannerOnScreen_) ShowBanner();
}

void BannerMechanism::CatchBanner()
{
    // The mediation can report its banner late, during a house turn, and it is then hidden again.
    if (vexoOnScreen_ && adsProvider_) adsProvider_->HideBanner();
}

void BannerMechanism::Update()
{
    if (!timerRunning_ || engine::Time().RealTime() - timer_ <= refreshTimer_ || interval_ == 0) return;
    // Hiding comes first because ShowBanner returns at once while bannerOnScreen_ is set.
    HideBanner(false);
    ShowBanner();
}

// A house banner reports from the Java side: the display event is raised on the main thread.
void BannerMechanism::HouseBannerShown()
{
    Tavelund::Utility::ThreadUtility::ExecuteOnMainThread([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) BannerShown.Raise();
    });
}
