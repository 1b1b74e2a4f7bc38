#pragma once

#include "kit/core/container/ICoreService.h"

#include <string>

namespace Tavelund::Localization {

// The localisation service as the kit core knows it; the service itself lives in its own library
// and is bound through "servicesFacade/servicesConfig/localizationServiceType".
class ILocalizationService : public virtual IAsyncCoreService {
public:
    // The translation of `key` in the active language; the key itself when there is none.
    virtual std::string GetString(const std::string& key) = 0;
};

} // namespace Tavelund::Localization
