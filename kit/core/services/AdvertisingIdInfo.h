/*
 * Carries one answer about the advertising id; the defaults describe an unsupported platform with
 * unknown consent.
 */
#pragma once

#include "kit/core/consent/ConsentStatus.h"

#include <string>

namespace Tavelund::AdvertisingId {

struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown;
    std::string ErrorMessage;
};

} // namespace Tavelund::AdvertisingId
