#pragma once

#include "kit/crosspromo/ads/IAd.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"

#include "platform/engine/audio/VideoPlayer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/RenderTexture.h"

#include "base/Task.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

class CrossPromoService;

// A house-ad video played inside the game's interface into a render texture. Each creative
// that starts reports an impression; at the end of a video the square moves on to the next
// creative of its placement, loops or hides, as its flags say.
class EmbeddedSquare : public IAd, public std::enable_shared_from_this<EmbeddedSquare> {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info);

    Event& Shown() override { return shown_; }
    Event& Hidden() override { return hidden_; }
    Event& ShowFailed() override { return showFailed_; }
    Event& Clicked() override { return clicked_; }

    // Refused: a square shows into a render texture on a host object.
    void Show() override;
    // From any thread; the video starts on the main thread.
    void Show(engine::RenderTexture* targetTexture, engine::Object* host, HideHandler hideElementDisplayingAdHandler);
    // The next ready creative of the same placement, or Hide.
    void Next();
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    void Impress() override;

    bool AutoExecuteImpression() const { return autoExecuteImpression_; }
    void SetAutoExecuteImpression(bool value) { autoExecuteImpression_ = value; }
    bool AutoDisplayNextCreation() const { return autoDisplayNextCreation_; }
    void SetAutoDisplayNextCreation(bool value) { autoDisplayNextCreation_ = value; }
    bool LoopCreationInManualMode() const { return loopCreationInManualMode_; }
    void SetLoopCreationInManualMode(bool value) { loopCreationInManualMode_ = value; }

    const std::string& AssetUrl() const { return assetUrl_; }
    bool IsVideo() const { return isVideo_; }
    bool IsDestroyed() const { return isDestroyed_; }
    const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return currentlyDisplayedAdInfo_; }
    engine::VideoPlayer* Player() const { return videoPlayer_.Get(); }

    void SetService(std::weak_ptr<CrossPromoService> service) { service_ = std::move(service); }

private:
    void ReportDisposed() const;
    void InternalShow();
    void OnLoopPointReached(engine::VideoPlayer& player);
    void ReportImpression();
    base::Task<> RunClickChain(std::shared_ptr<CrossPromoService> service);

    std::string assetUrl_;
    bool isVideo_;
    DisplayedAdInfo currentlyDisplayedAdInfo_;
    bool isDestroyed_ = false;
    bool autoExecuteImpression_ = true;
    bool autoDisplayNextCreation_ = true;
    bool loopCreationInManualMode_ = true;
    Event shown_;
    Event hidden_;
    Event showFailed_;
    Event clicked_;
    engine::Ref<engine::VideoPlayer> videoPlayer_;
    engine::Ref<engine::Object> hostObject_;
    engine::Ref<engine::RenderTexture> renderTexture_;
    HideHandler hideElementDisplayingAd_;
    std::atomic<bool> clickRunning_ { false };
    std::weak_ptr<CrossPromoService> service_;
};

} // namespace Tavelund::CrossPromo
