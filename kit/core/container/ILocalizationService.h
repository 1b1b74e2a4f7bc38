#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/localization/ILanguage.h"
#include "kit/core/localization/ILanguageChangeObserver.h"
#include "kit/core/utility/Font.h"

#include "base/ThreadSafeEvent.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Localization {

using LanguagePtr = std::shared_ptr<ILanguage>;
using FontPtr = std::shared_ptr<const Utility::Font>;

// Texts of the game and the kit in the active language; a missing translation reads as its key.
// The service itself lives in its own library and is bound through
// "servicesFacade/servicesConfig/localizationServiceType".
class ILocalizationService : public virtual IAsyncCoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // None before start or without languages.
    virtual LanguagePtr ActiveLanguage() const = 0;
    // The supported configured language of that name, ignoring case.
    virtual LanguagePtr GetLanguage(std::string_view name) = 0;

    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::string_view languageName) = 0;
    virtual std::string GetString(std::string_view key, const LanguagePtr& language) = 0;
    // Throws Utility::FormatException when the values cannot fill the translation.
    virtual std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) = 0;
    virtual bool TryGetString(std::string_view key, std::string& text) = 0;
    virtual bool TryGetString(std::string_view key, std::string_view languageName, std::string& text) = 0;
    virtual bool TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) = 0;
    virtual bool TryGetStringFormat(
        std::string_view key, std::string& text, const std::vector<std::string>& values) = 0;

    // The text in display (visual) order, Arabic shaped.
    virtual std::string ApplyBiDi(std::string_view text) = 0;

    virtual void SetActiveLanguage(std::string_view name) = 0;
    virtual void SetActiveLanguage(const LanguagePtr& language) = 0;

    virtual std::vector<std::string> GetAllLanguageNames() = 0;
    virtual std::vector<LanguagePtr> GetAllLanguages() = 0;
    virtual std::vector<std::string> GetAllStrings(const LanguagePtr& language) = 0;
    virtual std::vector<std::string> GetAllStrings() = 0;

    virtual bool ValidateFont(const FontPtr& font, std::string_view languageName) = 0;
    virtual bool FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language) = 0;
    // The font when it covers the active language, else the kit's default font.
    virtual FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) = 0;

    // Observers are held by address: each unregisters before it goes away.
    virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
    virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;

    virtual base::ThreadSafeEvent<const LanguagePtr&>& LanguageChanged() = 0;
};

} // namespace Tavelund::Localization
