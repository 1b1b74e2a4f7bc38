#pragma once

#include "kit/core/utility/CultureInfo.h"

#include <string>

namespace Tavelund::Localization {

// One configured language.
class ILanguage {
public:
    virtual ~ILanguage() = default;
    // The identifier, as a rule an engine system-language name such as "English".
    virtual const std::string& Name() const = 0;
    virtual const std::string& TranslatedName() const = 0;
    virtual bool RightToLeft() const = 0;
    virtual const Metadata::CultureInfo& CultureInfo() const = 0;
};

} // namespace Tavelund::Localization
