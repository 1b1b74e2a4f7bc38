#pragma once

#include "kit/core/config/Config.h"
#include "kit/core/container/ILocalizationService.h"
#include "kit/localization/LocalizationConfigNode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Localization {

// Reads the languages of the "localization" node and looks translations up in its tree.
class LocalizationConfigNodeController {
public:
    // Unsupported languages are left out unless `includeUnsupported`.
    void Load(Data::Config& config, bool includeUnsupported);

    const std::shared_ptr<Configuration::LocalizationConfigNode>& ConfigNode() const { return configNode_; }

    bool TryGetString(std::string_view key, const LanguagePtr& language, std::string& text) const;
    std::string GetString(std::string_view key, const LanguagePtr& language) const;
    // Throws Utility::FormatException when a found translation cannot be filled.
    bool TryGetStringFormat(std::string_view key, const LanguagePtr& language, std::string& text,
        const std::vector<std::string>& values) const;
    std::string GetStringFormat(
        std::string_view key, const LanguagePtr& language, const std::vector<std::string>& values) const;

    const std::vector<LanguagePtr>& GetAllLanguages() const { return languagesCache_; }
    // Among every configured language, ignoring case; unsupported ones give none (logged).
    LanguagePtr GetLanguage(std::string_view name) const;
    std::vector<std::string> GetAllStrings(const LanguagePtr& language) const;

private:
    bool Lookup(std::string_view key, const LanguagePtr& language, std::string& text, std::string_view operation) const;

    std::shared_ptr<Configuration::LocalizationConfigNode> configNode_;
    std::vector<LanguagePtr> languagesCache_;
    std::shared_ptr<Data::PropertyTree> localizationPropertyTree_;
};

} // namespace Tavelund::Localization
