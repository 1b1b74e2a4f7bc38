/*
 * Keeps one embedded square at a time on screen: Update polls the running service until a square
 * can be had, ShowAd gives it the texture made in Awake, and the square's hide callback clears
 * isShowingAd_, which lets the polling start again. The raw image is enabled once a square has
 * started and disabled when it hides.
 */
#include "kit/crosspromo/square/EmbeddedSquareAdPlayer.h"

#include "kit/crosspromo/service/CrossPromoService.h"
#include "kit/crosspromo/square/EmbeddedSquare.h"

#include "kit/core/logging/Log.h"

namespace Tavelund::CrossPromo {

using Logging::Log;

namespace {

using ShownHandler = base::Delegate<void()>;

} // namespace

void EmbeddedSquareAdPlayer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<EmbeddedSquareAdPlayer>("EmbeddedSquareAdPlayer")
        .Field("renderTextureResolution", &EmbeddedSquareAdPlayer::renderTextureResolution)
        .Field("rawImage", &EmbeddedSquareAdPlayer::rawImage);
}

void EmbeddedSquareAdPlayer::Awake()
{
    texture_ = &engine::RenderTexture::GetTemporary(renderTextureResolution, renderTextureResolution, 0,
        engine::RenderTextureFormat::ARGB32, engine::ColorSpace::Linear);
    if (rawImage) rawImage->SetTexture(texture_.Get());
}

void EmbeddedSquareAdPlayer::Update()
{
    if (isShowingAd_) return;
    auto service = CrossPromoService::Running();
    if (!service || !service->IsAdAvailable(AdUnit::EmbeddedSquare)) return;
    ShowAd(*service);
}

void EmbeddedSquareAdPlayer::ShowAd(CrossPromoService& service)
{
    Log::Info("Show Ad");
    isShowingAd_ = true;
    ad_ = service.GetAd<EmbeddedSquare>();
    if (!ad_) return;
    ad_->Shown() += ShownHandler::Bind<&EmbeddedSquareAdPlayer::OnAdShown>(this);
    ad_->Show(texture_.Get(), &GetObject(), [this](EmbeddedSquare& square) { OnAdHidden(square); });
}

void EmbeddedSquareAdPlayer::OnAdShown()
{
    // Shown is raised again for each further creative of the same square, but the image needs
    // enabling just once.
    if (ad_) ad_->Shown() -= ShownHandler::Bind<&EmbeddedSquareAdPlayer::OnAdShown>(this);
    if (rawImage) rawImage->SetEnabled(true);
}

void EmbeddedSquareAdPlayer::OnAdHidden(EmbeddedSquare&)
{
    // Hide calls this from inside OnDestroy, which still needs ad_ and does the cleanup itself.
    if (isInOnDestroy_) return;
    ad_.reset();
    isShowingAd_ = false;
    if (rawImage) rawImage->SetEnabled(false);
}

void EmbeddedSquareAdPlayer::OnPointerClick(const engine::PointerEvent&)
{
    Log::Info("[CP] Clicked an ad");
    if (ad_) ad_->Click();
}

void EmbeddedSquareAdPlayer::OnDestroy()
{
    // Must be set before Hide, whose callback checks it.
    isInOnDestroy_ = true;
    if (ad_) {
        ad_->Shown() -= ShownHandler::Bind<&EmbeddedSquareAdPlayer::OnAdShown>(this);
        if (!ad_->IsDestroyed()) ad_->Hide();
        ad_.reset();
    }
    if (rawImage) rawImage->SetTexture(nullptr);
    // Pairs with GetTemporary in Awake; the image lets go of the texture first.
    engine::RenderTexture::ReleaseTemporary(texture_.Get());
}

} // namespace Tavelund::CrossPromo
