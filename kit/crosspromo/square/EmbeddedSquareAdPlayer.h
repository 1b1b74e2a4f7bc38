/*
 * A component that holds a temporary texture from Awake to OnDestroy, and a square from ShowAd
 * until that square hides or the component is destroyed.
 */
#pragma once

#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/RawImage.h"

#include <memory>

namespace Tavelund::CrossPromo {

class CrossPromoService;
class EmbeddedSquare;

// Sample interface component: shows embedded squares in its raw image whenever one is ready,
// and passes taps on to the square.
class EmbeddedSquareAdPlayer : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Used for both width and height, so 512 gives a 512 by 512 texture; it is read once in Awake,
    // so later changes do not resize it.
    int renderTextureResolution = 512;
    engine::Ref<engine::RawImage> rawImage;

    void OnPointerClick(const engine::PointerEvent& event) override;

    bool IsShowingAd() const { return isShowingAd_; }
    const std::shared_ptr<EmbeddedSquare>& CurrentAd() const { return ad_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowAd(CrossPromoService& service);
    void OnAdShown();
    void OnAdHidden(EmbeddedSquare& square);

    engine::Ref<engine::RenderTexture> texture_;
    std::shared_ptr<EmbeddedSquare> ad_;
    // Set in ShowAd and cleared by the hide callback; while it is true, Update asks the service
    // for nothing.
    bool isShowingAd_ = false;
    bool isInOnDestroy_ = false;
};

} // namespace Tavelund::CrossPromo
