/*
 * Turns the next ready promotion of a placement into a new square that plays the asset from its
 * local address, or returns null when no promotion is ready or the service is gone.
 */
#include "kit/crosspromo/square/EmbeddedSquareController.h"

#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/CrossPromoService.h"
#include "kit/crosspromo/square/EmbeddedSquare.h"

namespace Tavelund::CrossPromo {

std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement)
{
    auto element = NextReadyElement(placement, false);
    auto service = Service().lock();
    if (!element || !service) return nullptr;
    // Works on a copy, leaving the element found above unchanged.
    AdData located = *element;
    located.localContentAssetUrl = service->DownloadManager().LocalContentAssetUrl(*element);
    auto square =
        std::make_shared<EmbeddedSquare>(located.localContentAssetUrl, true, MakeDisplayedAdInfo(placement, located));
    square->SetService(Service());
    return square;
}

} // namespace Tavelund::CrossPromo
