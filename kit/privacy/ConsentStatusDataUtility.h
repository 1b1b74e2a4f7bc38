#pragma once

#include "kit/core/consent/ConsentType.h"

#include <string>

namespace Tavelund::Privacy::Data {

class ConsentStatusDataUtility {
public:
    // "consent_status_" and the type's name.
    static std::string GetConsentStatusPrefKey(ConsentType type) { return "consent_status_" + ToString(type); }
};

} // namespace Tavelund::Privacy::Data
