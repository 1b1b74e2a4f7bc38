#pragma once

#include "kit/core/localization/ILanguage.h"

#include <memory>
#include <string_view>

namespace Tavelund::Localization {

class ILanguageChangeObserver {
public:
    virtual ~ILanguageChangeObserver() = default;
    virtual void OnRegisteredToLanguageChanges() = 0;
    virtual void OnUnregisteredFromLanguageChanges() = 0;
    virtual void OnLanguageChanged(const std::shared_ptr<ILanguage>& language) = 0;
    // Older form by name; the service never calls it.
    virtual void OnLanguageChanged(std::string_view languageName) = 0;
};

} // namespace Tavelund::Localization
