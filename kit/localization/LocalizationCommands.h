#pragma once

#include "platform/engine/objects/Component.h"

#include <string>

namespace Tavelund::Localization {

// The event parameter naming a language.
class LanguageParam : public engine::Component {
public:
    std::string language;
};

// What scene data can bind to switch the language.
class LocalizationCommands {
public:
    // Nothing happens without a localisation service.
    static void SetActiveLanguage(const LanguageParam& parameter);
};

} // namespace Tavelund::Localization
