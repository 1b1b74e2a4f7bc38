/*
 * Answers questions about languages and translations from the loaded configuration. Load fills the
 * settings node, the list of usable languages and the translation tree together, and the other
 * methods only read them. Every single-text query goes through Lookup, which finds the language's
 * subtree by its lower-cased name and always leaves some text to show, even when it fails.
 */
#include "kit/localization/LocalizationConfigNodeController.h"

#include "kit/core/logging/Log.h"
#include "kit/core/utility/CompositeFormat.h"

#include "platform/engine/loop/Engine.h"

#include <algorithm>

namespace Tavelund::Localization {

using Configuration::LanguageTranslationsCollection;
using Configuration::LocalizationConfigNode;
using Logging::Log;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The cast matters since tolower is undefined for negative char values, which bytes of UTF-8
    // text can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Translation keys may hold the tree's path separator, so those are matched one by one.
std::shared_ptr<Data::PropertyTree::Property> FindOwnProperty(const Data::PropertyTree& tree, std::string_view key)
{
    // GetProperty would take a separator in the key as a path into subtrees, so it is used only
    // for keys without one.
    if (key.find(Data::PropertyTree::Separator) == std::string_view::npos) return tree.GetProperty(key);
    for (const auto& [name, property] : tree.Properties()) {
        if (name == key) return property;
    }
    return nullptr;
}

} // namespace

void LocalizationConfigNodeController::Load(Data::Config& config, bool includeUnsupported)
{
    // Cleared first, so that loading a configuration without this node leaves no translations of
    // the previous one behind.
    localizationPropertyTree_.reset();
    if (auto node = config.GetPropertyTree(LocalizationConfigNode::ConfigKey))
        localizationPropertyTree_ = node->GetPropertyTree("languageTranslationsCollection");
    configNode_ = config.ContainsPropertyTreeKey(LocalizationConfigNode::ConfigKey)
        ? config.GetDeserializedPropertyTree<LocalizationConfigNode>(LocalizationConfigNode::ConfigKey)
        : nullptr;
    languagesCache_.clear();
    // A missing node leaves the language list empty and configNode_ null, which the lookups below
    // allow for.
    if (!configNode_) return;
    for (const auto& language : configNode_->languages) {
        if (language && (includeUnsupported || language->isSupported)) languagesCache_.push_back(language);
    }
}

LanguagePtr LocalizationConfigNodeController::GetLanguage(std::string_view name) const
{
    if (configNode_) {
        // The full list is searched, not the cache, so that an unsupported language can be told
        // apart from an unknown one in the log. The first entry with the name decides, even if it
        // is unsupported.
        for (const auto& language : configNode_->languages) {
            if (!language || !EqualsIgnoringCase(language->name, name)) continue;
            if (language->isSupported) return language;
            Log::WarningFormat("Language `{0}` is in config, but is unsupported.", language->name);
            return nullptr;
        }
    }
    Log::ErrorFormat("There's no language with identifier: '{0}' in the Localization Config Node.", name);
    return nullptr;
}

// Sets text on every path and returns whether a translation was found. A missing key menu_play
// gives menu_play itself as the text, or, with debug information on and English asked for, "key
// not found in lang English / menu_play".
bool LocalizationConfigNodeController::Lookup(
    std::string_view key, const LanguagePtr& language, std::string& text, std::string_view operation) const
{
    const bool debug = configNode_ && configNode_->returnDebugInfoInLocalizedStrings;
    if (key.empty()) {
        text = debug ? "key is empty" : "";
        return false;
    }
    if (!language) {
        Log::WarningFormat("Language passed to '{0}' is null.", operation);
        text = debug ? "language is null / " + std::string(key) : std::string(key);
        return false;
    }
    if (localizationPropertyTree_) {
        auto subtree = localizationPropertyTree_->GetPropertyTree(
            LanguageTranslationsCollection::ConvertLanguageToConfigString(language->Name()));
        if (auto property = subtree ? FindOwnProperty(*subtree, key) : nullptr) {
            text = property->Value();
            return true;
        }
    }
    // The warning is given only while an engine is running.
    if (engine::Engine::TryCurrent())
        Log::WarningFormat("Key '{0}' not found in localization data for '{1}'", key, language->Name());
    text = debug ? "key not found in lang " + language->Name() + " / " + std::string(key) : std::string(key);
    return false;
}

bool LocalizationConfigNodeController::TryGetString(
    std::string_view key, const LanguagePtr& language, std::string& text) const
{
    return Lookup(key, language, text, "TryGetString");
}

std::string LocalizationConfigNodeController::GetString(std::string_view key, const LanguagePtr& language) const
{
    std::string text;
    // The result can be ignored because Lookup fills text on failure too.
    TryGetString(key, language, text);
    return text;
}

bool LocalizationConfigNodeController::TryGetStringFormat(
    std::string_view key, const LanguagePtr& language, std::string& text, const std::vector<std::string>& values) const
{
    // The fallback text is returned unformatted: it is a key or a debug message, and braces in it
    // are not placeholders.
    if (!Lookup(key, language, text, "TryGetStringFormat")) return false;
    text = Utility::CompositeFormat(text, values);
    return true;
}

std::string LocalizationConfigNodeController::GetStringFormat(
    std::string_view key, const LanguagePtr& language, const std::vector<std::string>& values) const
{
    std::string text;
    TryGetStringFormat(key, language, text, values);
    return text;
}

std::vector<std::string> LocalizationConfigNodeController::GetAllStrings(const LanguagePtr& language) const
{
    std::vector<std::string> texts;
    // A null language, a tree that was not loaded and a language without a subtree all give an
    // empty list.
    if (!language || !localizationPropertyTree_) return texts;
    auto subtree = localizationPropertyTree_->GetPropertyTree(
        LanguageTranslationsCollection::ConvertLanguageToConfigString(language->Name()));
    if (!subtree) return texts;
    texts.reserve(subtree->Properties().size());
    for (const auto& [key, property] : subtree->Properties())
        texts.push_back(property->Value());
    return texts;
}

} // namespace Tavelund::Localization
