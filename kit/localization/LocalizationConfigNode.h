#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/localization/Language.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Localization::Configuration {

struct FontConfiguration {
    std::string fontName;
    float lineHeightOffset = 1.0f;
    std::vector<std::string> unsupportedLanguages;

    static void DescribeJson(Serialization::Json::Fields<FontConfiguration>& fields)
    {
        fields.Add("fontName", &FontConfiguration::fontName);
        fields.Add("lineHeightOffset", &FontConfiguration::lineHeightOffset);
        fields.Add("unsupportedLanguages", &FontConfiguration::unsupportedLanguages);
    }
};

struct TranslationKeyValue {
    std::string key;
    std::string value;
};

struct LanguageTranslations {
    std::string languageName;
    std::vector<TranslationKeyValue> translationKeyValues;
};

// The translations as edited; at run time they are read straight from the configuration tree,
// so reading this record back does nothing.
struct LanguageTranslationsCollection {
    std::vector<LanguageTranslations> languageTranslations;

    // The subtree name of a language: its name lower-cased with the invariant culture.
    static std::string ConvertLanguageToConfigString(std::string_view languageName);
    // One subtree per named language, one property per non-empty key.
    std::shared_ptr<Data::PropertyTree> Serialize() const;

    static void DescribeJson(Serialization::Json::Fields<LanguageTranslationsCollection>& fields);
};

class LocalizationConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "localization";
    static constexpr std::string_view DefaultAssetName = "Localization Config Node";

    LocalizationConfigNode();

    bool useSystemLanguageDetectionInEditor = false;
    bool forceEditorLanguage = false;
    std::string activeEditorLanguage = "English";
    bool forceDefaultLanguage = false;
    std::string defaultLanguage = "English";
    bool returnDebugInfoInLocalizedStrings = false;
    std::vector<std::shared_ptr<Language>> languages;
    LanguageTranslationsCollection languageTranslationsCollection;
    std::vector<FontConfiguration> fontsConfiguration;

    std::string Key() const override { return std::string(ConfigKey); }
    bool WantsExternalUpdates() const override { return false; }

    // The first entry for a font name; null when none.
    const FontConfiguration* FindFontConfiguration(std::string_view fontName) const;

    static void DescribeJson(Serialization::Json::Fields<LocalizationConfigNode>& fields);
};

} // namespace Tavelund::Localization::Configuration
