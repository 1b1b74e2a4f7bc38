/*
 * Checks language tags, English language names and country codes against ICU's locale data before
 * making a culture or region of them. A culture stores just its name, so the locale is parsed
 * again whenever the two-letter code is asked for.
 */
#include "kit/core/utility/CultureInfo.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Tavelund::Metadata {

std::optional<CultureInfo> CultureInfo::FromName(std::string_view name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(name), status);
    // ICU also parses well-formed tags of languages it does not know; the missing three-letter
    // code turns those away. "de-DE" yields "deu" and passes.
    if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty() ||
        std::string_view(locale.getISO3Language()).empty())
        return std::nullopt;
    return CultureInfo(std::string(name));
}

CultureInfo CultureInfo::FromLanguageName(std::string_view languageName)
{
    for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
        icu::UnicodeString display;
        icu::Locale(*code).getDisplayLanguage(icu::Locale::getEnglish(), display);
        std::string text;
        display.toUTF8String(text);
        if (text == languageName) return CultureInfo(*code);
    }
    return Invariant();
}

std::string CultureInfo::TwoLetterIsoLanguageName() const
{
    if (name.empty()) return "iv";
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    return locale.getLanguage();
}

std::optional<RegionInfo> RegionInfo::FromCountryCode(std::string_view code)
{
    // The length is checked first because ICU would also take other forms of country code.
    if (code.size() != 2) return std::nullopt;
    icu::Locale locale("", std::string(code).c_str());
    if (std::string_view(locale.getISO3Country()).empty()) return std::nullopt;
    // ICU's own spelling is kept rather than the argument, so "de" is stored as "DE".
    return RegionInfo(locale.getCountry());
}

} // namespace Tavelund::Metadata
