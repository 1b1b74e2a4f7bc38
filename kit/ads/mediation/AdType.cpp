/*
 * Gives an ad kind its lower-case text, or its decimal number when the value matches no listed
 * kind.
 */
#include "kit/ads/mediation/AdType.h"

namespace Pellora::LM {

std::string ToString(AdType type)
{
    switch (type) {
    case AdType::interstitial:
        return "interstitial";
    case AdType::rewarded:
        return "rewarded";
    case AdType::banner:
        return "banner";
    }
    return std::to_string(static_cast<int32_t>(type));
}

} // namespace Pellora::LM
