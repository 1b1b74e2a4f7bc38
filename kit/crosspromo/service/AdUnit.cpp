/*
 * Turns an ad unit into text for logs and trace events.
 */
#include "kit/crosspromo/service/AdUnit.h"

namespace Tavelund::CrossPromo {

std::string ToString(AdUnit unit)
{
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        return "EmbeddedSquare";
    case AdUnit::Banner:
        return "Banner";
    case AdUnit::Interstitial:
        return "Interstitial";
    case AdUnit::Rewarded:
        return "Rewarded";
    }
    // A number cast in from outside the enum lands here: 7 gives "AdUnit(7)".
    return "AdUnit(" + std::to_string(static_cast<int32_t>(unit)) + ")";
}

} // namespace Tavelund::CrossPromo
