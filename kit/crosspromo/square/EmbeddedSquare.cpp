#include "kit/crosspromo/square/EmbeddedSquare.h"

#include "kit/core/logging/Exceptions.h"

#include <stdexcept>

namespace Tavelund::CrossPromo {

EmbeddedSquare::EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info)
    : assetUrl_(std::move(assetUrl)), isVideo_(isVideo), currentlyDisplayedAdInfo_(std::move(info))
{
}

void EmbeddedSquare::Show()
{
    Exceptions::Throw(std::logic_error("Embedded square is shown into a render texture: use Show(targetTexture, host, "
                                       "hideElementDisplayingAdHandler)."));
}

void EmbeddedSquare::Click()
{
}
void EmbeddedSquare::Hide()
{
}
void EmbeddedSquare::Impress()
{
}

} // namespace Tavelund::CrossPromo
