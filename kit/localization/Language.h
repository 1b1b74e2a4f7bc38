#pragma once

#include "kit/core/json/JsonFields.h"
#include "kit/core/localization/ILanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::Localization {

// One element of the configuration's language list.
class Language : public ILanguage {
public:
    Language() = default;
    Language(std::string name, std::string translatedName, bool rightToLeft, std::string cultureInfoName)
        : name(std::move(name)),
          translatedName(std::move(translatedName)),
          rightToLeft(rightToLeft),
          cultureInfoName(std::move(cultureInfoName))
    {
    }

    const std::string& Name() const override { return name; }
    const std::string& TranslatedName() const override { return translatedName; }
    bool RightToLeft() const override { return rightToLeft; }
    // Built on first use: the configured culture, else the device's, else the culture table's
    // entry for the name; the invariant culture for a name nobody knows.
    const Metadata::CultureInfo& CultureInfo() const override;

    // The culture table's entry for an engine language name; empty when it has none.
    static std::string_view CultureNameOf(std::string_view languageName);

    static void DescribeJson(Serialization::Json::Fields<Language>& fields);

    std::string name;
    bool isSupported = true;
    std::string translatedName;
    bool rightToLeft = false;
    std::string cultureInfoName;

private:
    mutable std::optional<Metadata::CultureInfo> culture_;
};

} // namespace Tavelund::Localization
