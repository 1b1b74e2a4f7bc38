/*
 * Gives a configured language its culture and describes its fields for JSON. CultureInfo works the
 * culture out on the first call, falling back to CultureNameOf and its fixed table, and keeps the
 * result in the object for later calls.
 */
#include "kit/localization/Language.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/utility/SystemLocaleProvider.h"

#include <array>
#include <utility>

namespace Tavelund::Localization {

namespace {

// Engine system-language names (with Hindi and Malay, which the engine lacks) and their cultures.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> CultureTable { {
    { "English", "en-US" },
    { "Arabic", "ar-SA" },
    { "ChineseSimplified", "zh-CN" },
    { "ChineseTraditional", "zh-HK" },
    { "Danish", "da-DK" },
    { "Dutch", "nl-NL" },
    { "Finnish", "fi-FI" },
    { "French", "fr-FR" },
    { "German", "de-DE" },
    { "Hindi", "hi-IN" },
    { "Indonesian", "id-ID" },
    { "Italian", "it-IT" },
    { "Japanese", "ja-JP" },
    { "Korean", "ko-KR" },
    { "Malay", "ms-MY" },
    { "Norwegian", "nb-NO" },
    { "Polish", "pl-PL" },
    { "Portuguese", "pt-PT" },
    { "Russian", "ru-RU" },
    { "Spanish", "es-ES" },
    { "Swedish", "sv-SE" },
    { "Thai", "th-TH" },
    { "Turkish", "tr-TR" },
    { "Vietnamese", "vi-VN" },
} };

} // namespace

// The match is exact, including case. The returned view points into the constant table, so it
// stays valid for the whole run.
std::string_view Language::CultureNameOf(std::string_view languageName)
{
    for (const auto& [language, culture] : CultureTable) {
        if (language == languageName) return culture;
    }
    return {};
}

const Metadata::CultureInfo& Language::CultureInfo() const
{
    // Later changes to name or cultureInfoName have no effect once the culture is cached.
    if (!culture_) {
        std::string cultureName =
            cultureInfoName.empty() ? Metadata::SystemLocaleProvider::CultureInfo().Name() : cultureInfoName;
        // Reached with an empty name only when neither the configuration nor the device names a
        // culture; Polish then becomes pl-PL.
        if (cultureName.empty()) cultureName = std::string(CultureNameOf(name));
        auto known = cultureName.empty() ? std::nullopt : Metadata::CultureInfo::FromName(cultureName);
        // Both an empty name and one that FromName does not know end up here as the invariant
        // culture.
        culture_ = known.value_or(Metadata::CultureInfo::Invariant());
    }
    return *culture_;
}

void Language::DescribeJson(Serialization::Json::Fields<Language>& fields)
{
    fields.Add("name", &Language::name);
    fields.Add("isSupported", &Language::isSupported);
    fields.Add("translatedName", &Language::translatedName);
    fields.Add("rightToLeft", &Language::rightToLeft);
    fields.Add("cultureInfoName", &Language::cultureInfoName);
}

} // namespace Tavelund::Localization
