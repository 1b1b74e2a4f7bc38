/*
 * Base for components that show a localised text. Subclasses supply TextUpdated and may extend
 * Initialize and Deinitialize, while registration with the language service is tracked in one flag
 * that the observer callbacks flip.
 */
#pragma once

#include "kit/core/localization/ILanguageChangeObserver.h"
#include "kit/core/localization/LocalizedText.h"

#include "platform/engine/objects/Behaviour.h"

namespace Tavelund::Localization {

// A scene component holding a localised text that is evaluated again on every language change.
class LocalizedTextComponent : public engine::Behaviour, public ILanguageChangeObserver {
public:
    void OnRegisteredToLanguageChanges() override { registeredInLocalizationService_ = true; }
    void OnUnregisteredFromLanguageChanges() override { registeredInLocalizationService_ = false; }
    void OnLanguageChanged(const std::shared_ptr<ILanguage>& language) override;
    void OnLanguageChanged(std::string_view languageName) override;

    bool RegisteredInLocalizationService() const { return registeredInLocalizationService_; }

    LocalizedText localizedText;

protected:
    void Start() override;
    void OnDestroy() override;

    // An override has to call this version too, since it makes the subscriptions; work that must
    // precede the first TextUpdated goes before that call.
    virtual void Initialize();
    virtual void Deinitialize();
    virtual void TextUpdated() = 0;

private:
    void HandleLanguageChange();

    bool registeredInLocalizationService_ = false;
};

} // namespace Tavelund::Localization
