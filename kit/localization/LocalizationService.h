/*
 * Serves translated text by passing lookups to one configuration controller and filling in the
 * active language where the caller names none. The inline overloads without a language read
 * activeLanguage_ at the moment of the call, so their result follows whatever language is set
 * then. Observers and the LanguageChanged event are two separate ways to hear of a switch. Start
 * and stop are asynchronous and report through callbacks.
 */
#pragma once

#include "kit/core/container/AsyncCoreService.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/core/json/SmartProperty.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/localization/BidiText.h"
#include "kit/localization/LocalizationConfigNodeController.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Localization {

// Languages and translations from the "localization" node, the active language resolved at
// start, lookups, formatting, right-to-left preparation, font checks and change observers.
class LocalizationService : public AsyncCoreService, public ILocalizationService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    LanguagePtr ActiveLanguage() const override { return activeLanguage_; }
    LanguagePtr GetLanguage(std::string_view name) override { return controller_.GetLanguage(name); }

    std::string GetString(std::string_view key) override { return controller_.GetString(key, activeLanguage_); }
    std::string GetString(std::string_view key, std::string_view languageName) override;
    // Bypasses activeLanguage_, so a text can be read in another language without switching the
    // service.
    std::string GetString(std::string_view key, const LanguagePtr& language) override
    {
        return controller_.GetString(key, language);
    }
    // LocalizedLabelController wraps this call in a catch for Utility::FormatException and falls
    // back to the plain GetString, so a caller has to be ready for values that do not fit the
    // text.
    std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) override
    {
        return controller_.GetStringFormat(key, activeLanguage_, values);
    }
    bool TryGetString(std::string_view key, std::string& text) override
    {
        return controller_.TryGetString(key, activeLanguage_, text);
    }
    bool TryGetString(std::string_view key, std::string_view languageName, std::string& text) override;
    bool TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) override
    {
        return controller_.TryGetString(key, language, text);
    }
    bool TryGetStringFormat(std::string_view key, std::string& text, const std::vector<std::string>& values) override
    {
        return controller_.TryGetStringFormat(key, activeLanguage_, text, values);
    }

    std::string ApplyBiDi(std::string_view text) override;

    void SetActiveLanguage(std::string_view name) override;
    void SetActiveLanguage(const LanguagePtr& language) override;

    std::vector<std::string> GetAllLanguageNames() override;
    std::vector<LanguagePtr> GetAllLanguages() override { return controller_.GetAllLanguages(); }
    std::vector<std::string> GetAllStrings(const LanguagePtr& language) override
    {
        return controller_.GetAllStrings(language);
    }
    std::vector<std::string> GetAllStrings() override;

    bool ValidateFont(const FontPtr& font, std::string_view languageName) override;
    bool FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language) override;
    FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) override;

    // The observer is kept as a raw pointer, so it must unregister before it is destroyed;
    // LocalizedLabelController does this from its destructor.
    void RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) override;
    void UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) override;

    base::ThreadSafeEvent<const LanguagePtr&>& LanguageChanged() override { return languageChanged_; }

    const std::shared_ptr<Configuration::LocalizationConfigNode>& ConfigNode() const
    {
        return controller_.ConfigNode();
    }
    // The language identifier kept for the next start (in memory: there is no data service).
    const std::string& ActiveLanguageIdentifier() const { return activeLanguageProperty_->Value(); }

protected:
    void OnInitialize(std::function<void(bool)> done) override;
    void OnDeinitialize(std::function<void()> done) override;

private:
    // Checked and supported languages are listed apart, so a language that was tested and failed
    // can be told from one not tested yet.
    struct FontValidationData {
        std::vector<std::string> supportedLanguage;
        std::vector<std::string> checkedLanguages;
    };
    using FontKey = std::weak_ptr<const Utility::Font>;

    void LoadBidiMappings();
    std::string ResolveInitialIdentifier() const;
    void ApplyFallback();
    bool AllTextsCovered(const Utility::Font& font, const LanguagePtr& language);

    // Weak keys do not keep a font alive. std::owner_less orders them by ownership rather than by
    // address, so the order of the map stays valid after a font has expired.
    std::map<FontKey, FontValidationData, std::owner_less<FontKey>> fontSupport_;
    std::vector<ILanguageChangeObserver*> languageChangeObservers_;
    LocalizationConfigNodeController controller_;
    // Created together with the service, so ActiveLanguageIdentifier can dereference it before
    // OnInitialize has run.
    std::unique_ptr<SmartProperty<std::string>> activeLanguageProperty_ =
        std::make_unique<SmartProperty<std::string>>();
    // Recursive, so the thread that already holds it can lock it again without blocking itself.
    std::recursive_mutex observersLock_;
    // Can be null, which is why the label controller tests ActiveLanguage() before using it.
    LanguagePtr activeLanguage_;
    base::ThreadSafeEvent<const LanguagePtr&> languageChanged_;
    BidiText bidi_;
};

} // namespace Tavelund::Localization
