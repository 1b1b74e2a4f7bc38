/*
 * Provides a localisation service for tests in which a derived class decides the text for a key
 * and everything else has a fixed answer. The plain lookups return the result of `Text` directly,
 * while the `TryGet` variants go through `Found`, which writes the same result to the output
 * parameter. Language, context and format arguments have no influence on the text. The class stays
 * abstract until `Text` is implemented.
 */
#pragma once

#include "kit/core/container/ILocalizationService.h"

#include "base/ThreadSafeEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit_test {

// A localisation service whose every text comes from `Text`; languages, fonts and observers are
// inert. `ServiceBase` gives the service its life cycle.
template<class ServiceBase>
class LocalizationStub : public ServiceBase, public Tavelund::Localization::ILocalizationService {
public:
    using LanguagePtr = Tavelund::Localization::LanguagePtr;
    using FontPtr = Tavelund::Localization::FontPtr;

    std::string GetString(std::string_view key) override { return Text(key); }
    std::string GetString(std::string_view key, std::string_view) override { return Text(key); }
    std::string GetString(std::string_view key, const LanguagePtr&) override { return Text(key); }
    // The arguments are not inserted, so placeholders that `Text` returns stay in the result.
    std::string GetStringFormat(std::string_view key, const std::vector<std::string>&) override { return Text(key); }
    bool TryGetString(std::string_view key, std::string& text) override { return Found(key, text); }
    bool TryGetString(std::string_view key, std::string_view, std::string& text) override { return Found(key, text); }
    bool TryGetString(std::string_view key, const LanguagePtr&, std::string& text) override { return Found(key, text); }
    bool TryGetStringFormat(std::string_view key, std::string& text, const std::vector<std::string>&) override
    {
        return Found(key, text);
    }

    // There is no active language, so code under test gets null here and from `GetLanguage`, even
    // after a call to `SetActiveLanguage`.
    LanguagePtr ActiveLanguage() const override { return nullptr; }
    LanguagePtr GetLanguage(std::string_view) override { return nullptr; }
    std::string ApplyBiDi(std::string_view text) override { return std::string(text); }
    void SetActiveLanguage(std::string_view) override { }
    void SetActiveLanguage(const LanguagePtr&) override { }
    std::vector<std::string> GetAllLanguageNames() override { return {}; }
    std::vector<LanguagePtr> GetAllLanguages() override { return {}; }
    std::vector<std::string> GetAllStrings(const LanguagePtr&) override { return {}; }
    std::vector<std::string> GetAllStrings() override { return {}; }
    bool ValidateFont(const FontPtr&, std::string_view) override { return true; }
    bool FontSupportsLanguage(const FontPtr&, const LanguagePtr&) override { return true; }
    // Hands back the very font it was given, null included, so no replacement takes place.
    FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) override { return font; }
    // The pointer is not stored, so an observer is never notified and need not be unregistered.
    void RegisterILanguageChangeObserver(Tavelund::Localization::ILanguageChangeObserver*) override { }
    void UnregisterILanguageChangeObserver(Tavelund::Localization::ILanguageChangeObserver*) override { }
    // A real event, so that callers can subscribe and unsubscribe, though nothing in this class
    // raises it.
    base::ThreadSafeEvent<const LanguagePtr&>& LanguageChanged() override { return languageChanged_; }

protected:
    // Called anew for each lookup. An implementation may count calls or change its answers between
    // them.
    virtual std::string Text(std::string_view key) = 0;

private:
    // Reports success for any key, even if the text is empty, and overwrites what the caller had
    // in `text`. Code that handles missing keys therefore cannot be tested through this stub.
    bool Found(std::string_view key, std::string& text)
    {
        text = Text(key);
        return true;
    }

    base::ThreadSafeEvent<const LanguagePtr&> languageChanged_;
};

} // namespace kit_test
