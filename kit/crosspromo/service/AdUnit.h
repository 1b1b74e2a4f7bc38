#pragma once

#include <cstdint>
#include <string>

namespace Tavelund::CrossPromo {

enum class AdUnit : int32_t {
    EmbeddedSquare = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
};

// The unit's own name, as in logs; "AdUnit(N)" for values outside the four.
std::string ToString(AdUnit unit);

} // namespace Tavelund::CrossPromo
