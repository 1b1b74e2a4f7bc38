/*
 * Answers the static locale lookup with an object holding the language and country set at that
 * moment. SetDefault and the lookup share one mutex, so a lookup never mixes strings from two
 * calls.
 */
#include "platform/android/FakeLocale.h"

namespace android {

FakeLocale::FakeLocale() : FakeJavaClass(JavaClassName, { "getDefault" })
{
}

void FakeLocale::SetDefault(std::string languageCode, std::string countryCode)
{
    std::lock_guard lock(mutex);
    language = std::move(languageCode);
    country = std::move(countryCode);
}

JavaValue FakeLocale::OnStatic(const std::string&, const JavaArgs&)
{
    if (responder.Mode() == AnswerMode::Error) throw JavaException("java.lang.RuntimeException", "scripted failure");
    std::lock_guard lock(mutex);
    // The lambda copies both strings, so a locale already handed out keeps its values after a
    // later SetDefault.
    return std::make_shared<FakeJavaObject>(JavaClassName,
        [language = language, country = country](
            const std::string& method, const JavaArgs&) -> std::optional<JavaValue> {
            if (method == "getLanguage") return JavaValue(language);
            if (method == "getCountry") return JavaValue(country);
            return std::nullopt;
        });
}

} // namespace android
