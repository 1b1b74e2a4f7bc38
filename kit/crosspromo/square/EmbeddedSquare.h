#pragma once

#include "kit/crosspromo/ads/IAd.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"

#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

// A house-ad video played inside the game's interface into a render texture.
class EmbeddedSquare : public IAd {
public:
    EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info);

    Event& Shown() override { return shown_; }
    Event& Hidden() override { return hidden_; }
    Event& ShowFailed() override { return showFailed_; }
    Event& Clicked() override { return clicked_; }

    // Refused: a square shows into a render texture on a host object.
    void Show() override;
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    void Impress() override;

    const std::string& AssetUrl() const { return assetUrl_; }
    bool IsVideo() const { return isVideo_; }
    const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return currentlyDisplayedAdInfo_; }

private:
    std::string assetUrl_;
    bool isVideo_;
    DisplayedAdInfo currentlyDisplayedAdInfo_;
    Event shown_;
    Event hidden_;
    Event showFailed_;
    Event clicked_;
};

} // namespace Tavelund::CrossPromo
