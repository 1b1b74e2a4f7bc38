/*
 * Holds the defaults of the localisation settings, describes them for JSON and writes edited
 * translations out as a property tree. In that tree each language is a subtree named by
 * ConvertLanguageToConfigString, and code that reads translations back must build the name with
 * the same function to find it.
 */
#include "kit/localization/LocalizationConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/json/PropertyTree.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Tavelund::Localization::Configuration {

std::string LanguageTranslationsCollection::ConvertLanguageToConfigString(std::string_view languageName)
{
    std::string lower;
    icu::UnicodeString::fromUTF8(icu::StringPiece(languageName.data(), static_cast<int32_t>(languageName.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

std::shared_ptr<Data::PropertyTree> LanguageTranslationsCollection::Serialize() const
{
    auto tree = std::make_shared<Data::PropertyTree>();
    for (const auto& language : languageTranslations) {
        // A language without a name has no subtree name to be stored under, so its translations
        // are left out.
        if (language.languageName.empty()) continue;
        auto subtree = std::make_shared<Data::PropertyTree>();
        for (const auto& pair : language.translationKeyValues) {
            if (!pair.key.empty()) subtree->AddOrUpdateProperty(pair.key, pair.value);
        }
        tree->AddPropertyTree(ConvertLanguageToConfigString(language.languageName), subtree);
    }
    return tree;
}

// Left empty on purpose: with no fields described, the mapper has nothing to fill in.
void LanguageTranslationsCollection::DescribeJson(Serialization::Json::Fields<LanguageTranslationsCollection>&)
{
}

// A node built without any JSON still has one usable language, matching the default values of
// defaultLanguage and activeEditorLanguage.
LocalizationConfigNode::LocalizationConfigNode()
    : languages { std::make_shared<Language>("English", "English", false, "en-US") },
      fontsConfiguration { FontConfiguration { "Arial", 0.94873f, {} } }
{
}

// The name must match exactly. The pointer refers into fontsConfiguration and becomes invalid when
// that vector is changed.
const FontConfiguration* LocalizationConfigNode::FindFontConfiguration(std::string_view fontName) const
{
    for (const auto& entry : fontsConfiguration) {
        if (entry.fontName == fontName) return &entry;
    }
    return nullptr;
}

void LocalizationConfigNode::DescribeJson(Serialization::Json::Fields<LocalizationConfigNode>& fields)
{
    fields.Add("useSystemLanguageDetectionInEditor", &LocalizationConfigNode::useSystemLanguageDetectionInEditor);
    fields.Add("forceEditorLanguage", &LocalizationConfigNode::forceEditorLanguage);
    fields.Add("activeEditorLanguage", &LocalizationConfigNode::activeEditorLanguage);
    fields.Add("forceDefaultLanguage", &LocalizationConfigNode::forceDefaultLanguage);
    fields.Add("defaultLanguage", &LocalizationConfigNode::defaultLanguage);
    fields.Add("returnDebugInfoInLocalizedStrings", &LocalizationConfigNode::returnDebugInfoInLocalizedStrings);
    fields.Add("languages", &LocalizationConfigNode::languages);
    fields.Add("languageTranslationsCollection", &LocalizationConfigNode::languageTranslationsCollection);
    fields.Add("fontsConfiguration", &LocalizationConfigNode::fontsConfiguration);
    ConfigNode::DescribeJson(fields);
}

void LocalizationConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<Configuration::LocalizationConfigNode>(
            "Tavelund.Localization.Configuration.LocalizationConfigNode", "Tavelund.Localization")
        .Attribute(Serialization::Json::JsonRecordOf<Configuration::LocalizationConfigNode>());
}

} // namespace Tavelund::Localization::Configuration
