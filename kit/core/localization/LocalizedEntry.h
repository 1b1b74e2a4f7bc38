#pragma once

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace Tavelund::Localization {

// A translation key or a raw text, as panels and data assets carry it.
class LocalizedEntry {
public:
    LocalizedEntry() = default;
    explicit LocalizedEntry(std::string key) : localizedStringKey(std::move(key)) { }
    LocalizedEntry(std::string text, bool isKey);

    // The translation in the active language (the key when missing), or the raw text; the key or
    // raw text itself while the game does not run or there is no localisation service.
    std::string Value() const;

    static void Describe(engine::ComponentRegistry& registry);

    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;
};

} // namespace Tavelund::Localization
