#pragma once

#include <cstdint>
#include <string>

namespace Pellora::LM {

// The ad kinds; their names are the ad-type texts of ad analytics.
enum class AdType : int32_t {
    interstitial = 0,
    rewarded = 1,
    banner = 2,
};

std::string ToString(AdType type);

} // namespace Pellora::LM
