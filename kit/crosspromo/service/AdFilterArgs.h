/*
 * Carries the values an ad filter may judge by; LocalAdFilter reads only bundleId.
 */
#pragma once

#include <string>

namespace Tavelund::CrossPromo {

struct AdFilterArgs {
    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

} // namespace Tavelund::CrossPromo
