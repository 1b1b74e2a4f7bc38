/*
 * Runs the active language of the program: chooses it at start, switches it on request, and serves
 * texts, right-to-left display and font checks for it. OnInitialize loads the bidirectional tables
 * and the configuration first, then resolves a language name and goes through the same
 * SetActiveLanguage that later switches use. Lookups are left to controller_ and reordering to
 * bidi_. The chosen name is kept in activeLanguageProperty_ beside the language object itself, and
 * both change together before observers and event handlers hear of a switch.
 */
#include "kit/localization/LocalizationService.h"

#include "kit/core/container/Core.h"
#include "kit/core/json/Json.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/utility/FontUtility.h"
#include "kit/core/utility/TextUtility.h"

#include "base/Contains.h"
#include "base/Utf8.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tavelund::Localization {

using Configuration::LanguageTranslationsCollection;
using Logging::Log;

namespace {

constexpr std::string_view BidiResource = "Localization/bidi";
constexpr const char* MissingLanguage =
    "Language to set is null, or the used language identifier is incorrect and the language is not defined in Config";
constexpr std::string_view RightToLeftMark = "\u200F";

// The JSON layout of the table resource; both maps go to BidiText::SetMappings, which drops the
// entries it cannot use.
struct BidiMappings {
    std::map<std::string, std::string> decomMapping;
    std::map<std::string, std::string> composeMapping;

    static void DescribeJson(Serialization::Json::Fields<BidiMappings>& fields)
    {
        fields.Add("decomMapping", &BidiMappings::decomMapping);
        fields.Add("composeMapping", &BidiMappings::composeMapping);
    }
};

std::string Glyph(char32_t character)
{
    std::string text;
    base::AppendUtf8(text, character);
    return text;
}

// Of the services the localisation service starts after, those this program has.
std::vector<std::string> PresentServices(const Utility::TypeRegistry& registry)
{
    std::vector<std::string> present;
    for (const char* name :
        { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService", "Tavelund.Data.IDataService" }) {
        if (registry.Find(name)) present.emplace_back(name);
    }
    return present;
}

} // namespace

// Reports success on every path, even when no language could be set, so a faulty configuration
// shows up in the log and not as a failed start.
void LocalizationService::OnInitialize(std::function<void(bool)> done)
{
    LoadBidiMappings();
    auto config = Core::Config();
    controller_.Load(*config, false);
    const auto& node = controller_.ConfigNode();
    // Stopping here leaves activeLanguageProperty_ null. SetActiveLanguage does not reach its
    // write to it in that case, because the controller's language list is empty and every language
    // is turned down first.
    if (!node || node->languages.empty()) {
        done(true);
        return;
    }
    std::string initial = ResolveInitialIdentifier();
    Log::InfoFormat("Resolved initial language identifier: '{0}'.", initial);
    activeLanguageProperty_ = std::make_unique<SmartProperty<std::string>>(initial);
    Log::InfoFormat("Language identifier after save: '{0}'.", activeLanguageProperty_->Value());
    // From here on the property's value counts, not initial. ApplyFallback may replace it, which
    // is why it is read again below.
    if (!GetLanguage(activeLanguageProperty_->Value())) ApplyFallback();
    // Taken as a copy, since SetActiveLanguage writes to the property.
    const std::string starting = activeLanguageProperty_->Value();
    Log::InfoFormat("Starting localization with language identifier '{0}'.", starting);
    if (auto language = GetLanguage(starting))
        SetActiveLanguage(language);
    else
        Log::Error(MissingLanguage);
    done(true);
}

// A missing or unreadable resource is logged but does not stop the start: text is then still
// shaped and reordered, only without the mapping tables.
void LocalizationService::LoadBidiMappings()
{
    auto* engine = engine::Engine::TryCurrent();
    auto text = engine ? engine->GetResources().LoadText(BidiResource) : std::nullopt;
    if (!text) {
        Log::ErrorFormat("Missing bidirectional text data: resource '{0}' not found.", BidiResource);
    } else {
        try {
            auto mappings = Serialization::Json::Json::DeserializeFromString<BidiMappings>(*text);
            // Thrown to reach the handler just below, so that an empty result is logged like a
            // parse error.
            if (!mappings) throw std::runtime_error("the resource holds no JSON object");
            bidi_.SetMappings(std::move(mappings->decomMapping), std::move(mappings->composeMapping));
        } catch (const std::exception& error) {
            Log::Error(std::string("Cannot read the bidirectional text data.\n") + error.what());
        }
    }
    bidi_.Preallocate();
}

// A forced default wins over the device's language, and the plain default is used when the device
// gives none. With defaultLanguage English, a device reporting German gives German, while Unknown
// or an empty string gives English. The caller must have checked that the configuration node
// exists.
std::string LocalizationService::ResolveInitialIdentifier() const
{
    const auto& node = *controller_.ConfigNode();
    if (node.forceDefaultLanguage) return node.defaultLanguage;
    auto* engine = engine::Engine::TryCurrent();
    std::string device = engine ? engine->GetApplication().SystemLanguage() : std::string();
    return device.empty() || device == "Unknown" ? node.defaultLanguage : device;
}

// Tries the default language, then the first supported language with english in its lower-cased
// name, then the first supported one. A language called English (UK) is found in the second step,
// as english (uk). With no supported language the name becomes empty, and OnInitialize logs that
// nothing could be set.
void LocalizationService::ApplyFallback()
{
    const auto& node = *controller_.ConfigNode();
    activeLanguageProperty_->SetValue(node.defaultLanguage);
    if (!GetLanguage(node.defaultLanguage)) {
        const auto& languages = controller_.GetAllLanguages();
        auto english = std::find_if(languages.begin(), languages.end(), [](const LanguagePtr& language) {
            return LanguageTranslationsCollection::ConvertLanguageToConfigString(language->Name()).find("english") !=
                std::string::npos;
        });
        if (english != languages.end())
            activeLanguageProperty_->SetValue((*english)->Name());
        else
            activeLanguageProperty_->SetValue(languages.empty() ? std::string() : languages.front()->Name());
    }
    Log::InfoFormat("Language identifier after fallback: '{0}'.", activeLanguageProperty_->Value());
}

std::string LocalizationService::GetString(std::string_view key, std::string_view languageName)
{
    return controller_.GetString(key, GetLanguage(languageName));
}

bool LocalizationService::TryGetString(std::string_view key, std::string_view languageName, std::string& text)
{
    return controller_.TryGetString(key, GetLanguage(languageName), text);
}

std::string LocalizationService::ApplyBiDi(std::string_view text)
{
    if (text.empty()) return {};
    std::string logical;
    // Only the first character matters, and UTF-8 needs at most four bytes for it. The cut may
    // split a later character, which does no harm because only the front one is read.
    auto first = base::DecodeUtf8(text.substr(0, std::min<size_t>(text.size(), 4)));
    if (!first.empty() && Utility::TextUtility::IsCharacterRAndAlCat(first.front()))
        logical = std::string(RightToLeftMark);
    // The mark stands before the whole text, and since LogicalToVisual resolves each line by
    // itself, it bears on the first line only.
    logical += text;
    return bidi_.LogicalToVisual(logical);
}

void LocalizationService::SetActiveLanguage(std::string_view name)
{
    // An unknown or unsupported name arrives as null in the overload below and is reported there.
    SetActiveLanguage(GetLanguage(name));
}

// Accepts only a language that is in the controller's list of supported ones and can also be found
// by name; others are logged and the active language stays. Setting the language that is already
// active does nothing, so observers are not told twice.
void LocalizationService::SetActiveLanguage(const LanguagePtr& language)
{
    if (!language) {
        Exceptions::Throw(std::invalid_argument(std::string(MissingLanguage) + " (Parameter 'language')"));
        return;
    }
    if (language == activeLanguage_) return;
    const auto& cache = controller_.GetAllLanguages();
    if (!base::Contains(cache, language) || !controller_.GetLanguage(language->Name())) {
        Log::ErrorFormat("Attempting to set language '{0}' but it is not defined in Config", language->Name());
        return;
    }
    // Both records are updated before anyone is told, so an observer that asks for the active
    // language gets the new one.
    activeLanguage_ = language;
    activeLanguageProperty_->SetValue(language->Name());
    engine::Trace::Emit("localization.language", { { "language", language->Name() } });
    {
        std::lock_guard lock(observersLock_);
        // Over a copy: an observer may register or unregister while it is told.
        const auto observers = languageChangeObservers_;
        for (auto* observer : observers)
            observer->OnLanguageChanged(language);
    }
    // Comes after the observers and outside their lock, so a handler may register or unregister
    // observers.
    languageChanged_.Raise(GetLanguage(activeLanguage_->Name()));
}

std::vector<std::string> LocalizationService::GetAllLanguageNames()
{
    std::vector<std::string> names;
    // The controller was loaded without unsupported languages, so their names do not appear here.
    for (const auto& language : controller_.GetAllLanguages())
        names.push_back(language->Name());
    return names;
}

std::vector<std::string> LocalizationService::GetAllStrings()
{
    if (!activeLanguage_) return {};
    return controller_.GetAllStrings(GetLanguage(activeLanguage_->Name()));
}

bool LocalizationService::ValidateFont(const FontPtr& font, std::string_view languageName)
{
    return FontSupportsLanguage(font, GetLanguage(languageName));
}

// Decides first by the configured list of unsupported languages, then by a remembered result, and
// only then by scanning every text of the language. The outcome is kept per font and language
// name, so the scan runs once for each pair.
bool LocalizationService::FontSupportsLanguage(const FontPtr& font, const LanguagePtr& language)
{
    if (!language) {
        Exceptions::Throw(std::invalid_argument("Language cannot be null (Parameter 'language')"));
        return false;
    }
    if (!font) {
        Exceptions::Throw(std::invalid_argument("Font to validate cannot be null (Parameter 'font')"));
        return false;
    }
    const auto& node = controller_.ConfigNode();
    if (const auto* entry = node ? node->FindFontConfiguration(font->Name()) : nullptr;
        entry && base::Contains(entry->unsupportedLanguages, language->Name()))
        return false;
    auto& record = fontSupport_[FontKey(font)];
    // A language that was checked but is not among the supported ones has failed before. With
    // Polish and Thai checked and only Polish supported, Thai gives false without a new scan.
    if (base::Contains(record.checkedLanguages, language->Name()))
        return base::Contains(record.supportedLanguage, language->Name());
    // Noted before the scan, so that a failure is remembered as well as a success.
    record.checkedLanguages.push_back(language->Name());
    if (!AllTextsCovered(*font, language)) return false;
    fontSupport_[FontKey(font)].supportedLanguage.push_back(language->Name());
    return true;
}

// Checks that the font can draw every literal character of the language's texts, and stops at the
// first it cannot. Placeholders are skipped, since their content is replaced before display. In
// "{0} pts}}" the 0 is passed over, the space and pts are checked, and the doubled bracket is
// checked as one. Badly placed brackets only cause a warning, and a language without texts passes.
bool LocalizationService::AllTextsCovered(const Utility::Font& font, const LanguagePtr& language)
{
    for (const auto& text : GetAllStrings(language)) {
        const std::u32string characters = base::DecodeUtf8(text);
        auto covered = [&](char32_t character) {
            if (Utility::FontUtility::FontHasCharacter(font, character)) return true;
            Log::WarningFormat("Unsupported character '{0}' ({1}) in text \"{2}\"", Glyph(character),
                static_cast<uint32_t>(character), text);
            return false;
        };
        auto warnBraces = [&] { Log::WarningFormat("Incorrect curly brackets sequence in phrase '{0}'", text); };
        bool inPlaceholder = false;
        for (size_t i = 0; i < characters.size(); ++i) {
            char32_t c = characters[i];
            // The null after the last character equals neither bracket, so the tests below need no
            // bounds check.
            char32_t next = i + 1 < characters.size() ? characters[i + 1] : U'\0';
            if (c == U'}') {
                if (next == U'}' && !inPlaceholder) {
                    ++i;
                    if (!covered(U'}')) return false;
                } else if (next == U'}') {
                    warnBraces();
                } else {
                    if (!inPlaceholder) warnBraces();
                    inPlaceholder = false;
                }
            } else if (c == U'{') {
                if (inPlaceholder) {
                    warnBraces();
                } else if (next == U'{') {
                    ++i;
                    if (!covered(U'{')) return false;
                } else {
                    inPlaceholder = true;
                }
            } else if (!inPlaceholder && !covered(c)) {
                return false;
            }
        }
    }
    return true;
}

// Always hands back something to draw with: the given font if it passes, else the default font,
// which is not checked itself.
FontPtr LocalizationService::ValidateFontForCurrentLanguage(const FontPtr& font)
{
    if (!font) return Utility::FontUtility::DefaultFont();
    // Without an active language there is nothing to check against.
    if (!activeLanguage_) return font;
    return FontSupportsLanguage(font, activeLanguage_) ? font : Utility::FontUtility::DefaultFont();
}

// The service keeps a bare pointer and does not own the observer, which must therefore unregister
// before it is destroyed. A second registration adds no second entry, but the observer is still
// told that it was registered.
void LocalizationService::RegisterILanguageChangeObserver(ILanguageChangeObserver* observer)
{
    if (!observer) return;
    {
        std::lock_guard lock(observersLock_);
        if (!base::Contains(languageChangeObservers_, observer)) languageChangeObservers_.push_back(observer);
    }
    // Called after the lock is released, so the observer may call back into registration from
    // here.
    observer->OnRegisteredToLanguageChanges();
}

void LocalizationService::UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer)
{
    if (!observer) return;
    {
        std::lock_guard lock(observersLock_);
        std::erase(languageChangeObservers_, observer);
    }
    // Sent even if the observer was not in the list.
    observer->OnUnregisteredFromLanguageChanges();
}

void LocalizationService::OnDeinitialize(std::function<void()> done)
{
    std::vector<ILanguageChangeObserver*> observers;
    {
        std::lock_guard lock(observersLock_);
        // The loop below needs a copy, because each UnregisterILanguageChangeObserver call takes
        // the lock itself and erases from the list.
        observers = languageChangeObservers_;
    }
    for (auto* observer : observers)
        UnregisterILanguageChangeObserver(observer);
    done();
}

// The former names are registered beside the current one. PresentServices looks in the registry at
// this moment, so a service described later is not among those waited for.
void LocalizationService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<LocalizationService>("Tavelund.Localization.LocalizationService", "Tavelund.Localization")
        .FormerlyKnownAs("Tavelund.Localization.LocaleService")
        .FormerlyKnownAs("Tavelund.Localization.Locale")
        .Base<AsyncCoreService>()
        .Base<ILocalizationService>()
        .Attribute(Initialization::RequiredServicesAttribute {})
        .Attribute(Initialization::InitializeAfterServicesAttribute { PresentServices(registry) });
}

} // namespace Tavelund::Localization
