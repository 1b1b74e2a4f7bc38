/*
 * Plays one promoted video at a time into the caller's render texture, keeping the same object,
 * player component and event subscribers while creatives change. Show stores the target and gets
 * to InternalShow on the main thread, which sets up the player, raises Shown and reports the
 * impression. The end of a video or a click can lead to Next, which loads new ad data into the
 * same square, or to Hide, which is final: isDestroyed_ is not cleared again.
 */
#include "kit/crosspromo/square/EmbeddedSquare.h"

#include "kit/crosspromo/ads/WebViewAd.h"
#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"

#include "platform/engine/loop/Engine.h"

#include <exception>
#include <stdexcept>

namespace Tavelund::CrossPromo {

using Logging::Log;

namespace {

using EndHandler = base::Delegate<void(engine::VideoPlayer&)>;

EmbeddedSquareBehaviourOnClick BehaviourOnClick()
{
    // With no configuration to read, a click moves on to the next video.
    auto config = Core::Config();
    if (!config) return EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    return config->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::ConfigKey)
        ->embeddedSquareConfiguration.behaviourOnClick;
}

} // namespace

EmbeddedSquare::EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info)
    : assetUrl_(std::move(assetUrl)), isVideo_(isVideo), currentlyDisplayedAdInfo_(std::move(info))
{
}

void EmbeddedSquare::ReportDisposed() const
{
    Exceptions::Throw(std::logic_error(WebViewAd::DisposedMessage));
}

void EmbeddedSquare::Show()
{
    Exceptions::Throw(std::logic_error("An embedded square cannot be shown without a target: use "
                                       "Show(targetTexture, host, hideElementDisplayingAdHandler) instead."));
}

void EmbeddedSquare::Show(
    engine::RenderTexture* targetTexture, engine::Object* host, HideHandler hideElementDisplayingAdHandler)
{
    if (isDestroyed_) {
        ReportDisposed();
        showFailed_.Raise();
        return;
    }
    // The first missing argument in this order is named: with host and texture both null, the
    // message speaks of host.
    const char* missing = !hideElementDisplayingAdHandler ? "hideElementDisplayingAdHandler"
        : !host                                           ? "host"
        : !targetTexture                                  ? "targetTexture"
                                                          : nullptr;
    if (missing) {
        Exceptions::Throw(std::invalid_argument(std::string("Value cannot be null. (Parameter '") + missing + "')"));
        return;
    }
    renderTexture_ = targetTexture;
    hostObject_ = host;
    hideElementDisplayingAd_ = std::move(hideElementDisplayingAdHandler);
    if (Utility::ThreadUtility::IsMainThread()) return InternalShow();
    // The queued call holds the square weakly, so waiting for the main thread does not keep it
    // alive.
    std::weak_ptr<EmbeddedSquare> weak = weak_from_this();
    Utility::ThreadUtility::ExecuteOnMainThread([weak] {
        if (auto self = weak.lock()) self->InternalShow();
    });
}

void EmbeddedSquare::InternalShow()
{
    engine::Object* host = hostObject_.Get();
    // A queued call can arrive after Hide, which has then cleared the host and set isDestroyed_.
    if (!host || isDestroyed_) return;
    if (!videoPlayer_) videoPlayer_ = &host->AddComponent<engine::VideoPlayer>();
    engine::VideoPlayer& player = *videoPlayer_;
    player.SetSource(engine::VideoSource::Url);
    player.SetRenderMode(engine::VideoRenderMode::RenderTexture);
    player.SetTargetTexture(renderTexture_.Get());
    player.SetAudioOutputMode(engine::VideoAudioOutputMode::None);
    // Removing before adding leaves one subscription when Next comes through here again with the
    // same player.
    player.LoopPointReached() -= EndHandler::Bind<&EmbeddedSquare::OnLoopPointReached>(this);
    player.LoopPointReached() += EndHandler::Bind<&EmbeddedSquare::OnLoopPointReached>(this);
    // With autoDisplayNextCreation_ true this is false whatever the other flag says, so the video
    // can end and bring the next one.
    player.SetLooping(!autoDisplayNextCreation_ && loopCreationInManualMode_);
    player.SetUrl(assetUrl_);
    shown_.Raise();
    Log::Info("[CP] Show embedded square with promoted app id " + currentlyDisplayedAdInfo_.promotedAppId + ".");
    if (autoExecuteImpression_) ReportImpression();
}

void EmbeddedSquare::OnLoopPointReached(engine::VideoPlayer& player)
{
    // InternalShow subscribes again for the next creative; a looping video goes on in the player
    // without further calls here.
    player.LoopPointReached() -= EndHandler::Bind<&EmbeddedSquare::OnLoopPointReached>(this);
    if (autoDisplayNextCreation_)
        Next();
    else if (!loopCreationInManualMode_)
        Hide();
}

void EmbeddedSquare::ReportImpression()
{
    if (auto service = service_.lock()) service->ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_);
}

// Call it on the main thread, since it runs InternalShow directly. The data is copied out of a
// second square, so callers keep their pointer and subscriptions to this one.
void EmbeddedSquare::Next()
{
    if (isDestroyed_) {
        ReportDisposed();
        showFailed_.Raise();
        return;
    }
    auto service = service_.lock();
    auto next = service ? service->GetAd<EmbeddedSquare>(currentlyDisplayedAdInfo_.placementIdentifier) : nullptr;
    if (!next) return Hide();
    assetUrl_ = next->assetUrl_;
    isVideo_ = next->isVideo_;
    currentlyDisplayedAdInfo_ = next->currentlyDisplayedAdInfo_;
    InternalShow();
}

base::Task<> EmbeddedSquare::RunClickChain(std::shared_ptr<CrossPromoService> service)
{
    // Keeps the square alive until the click chain has finished, even if its owner lets go
    // meanwhile.
    auto keep = shared_from_this();
    co_await service->ExecuteClickAsync(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_);
    clickRunning_ = false;
}

void EmbeddedSquare::Click()
{
    if (isDestroyed_) {
        ReportDisposed();
        return;
    }
    // A second click while the chain runs is ignored, without a Clicked event.
    if (clickRunning_.exchange(true)) return;
    try {
        // Comes before the switch below because Next replaces currentlyDisplayedAdInfo_, and the
        // click belongs to the creative on screen.
        if (auto service = service_.lock())
            RunClickChain(service);
        else
            clickRunning_ = false;
        clicked_.Raise();
        switch (BehaviourOnClick()) {
        case EmbeddedSquareBehaviourOnClick::DoNothing:
            break;
        case EmbeddedSquareBehaviourOnClick::Hide:
            Hide();
            break;
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo:
            Next();
            break;
        default:
            Exceptions::Throw(std::out_of_range(
                "Specified argument was out of the range of valid values. (Parameter 'behaviourOnClick')"));
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", error.what());
    }
}

void EmbeddedSquare::Hide()
{
    if (isDestroyed_) {
        ReportDisposed();
        return;
    }
    // Set before the handler and the event run, so a nested Hide from them is refused instead of
    // repeating the teardown.
    isDestroyed_ = true;
    if (engine::VideoPlayer* player = videoPlayer_.Get()) {
        player->LoopPointReached() -= EndHandler::Bind<&EmbeddedSquare::OnLoopPointReached>(this);
        player->Stop();
        engine::Destroy(*player);
    }
    videoPlayer_.Reset();
    auto hide = std::move(hideElementDisplayingAd_);
    hideElementDisplayingAd_ = {};
    if (hide) hide(*this);
    hostObject_.Reset();
    renderTexture_.Reset();
    hidden_.Raise();
    hidden_.Clear();
}

void EmbeddedSquare::Impress()
{
    // Reports by hand only when InternalShow does not, so the two ways do not both count the same
    // creative.
    if (!isDestroyed_ && !autoExecuteImpression_) ReportImpression();
}

} // namespace Tavelund::CrossPromo
