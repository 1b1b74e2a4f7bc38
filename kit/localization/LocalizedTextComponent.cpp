/*
 * Ties a localised text to the component's life: starting subscribes to the text and to the
 * running language service, destroying undoes both, and every language change ends in
 * HandleLanguageChange, which marks the text dirty and calls the subclass's TextUpdated.
 */
#include "kit/localization/LocalizedTextComponent.h"

#include "kit/core/localization/RunningLocalization.h"

namespace Tavelund::Localization {

namespace {

using Handler = base::Delegate<void()>;

} // namespace

void LocalizedTextComponent::Start()
{
    Initialize();
    localizedText.MarkDirty();
    TextUpdated();
}

void LocalizedTextComponent::OnDestroy()
{
    Deinitialize();
}

void LocalizedTextComponent::Initialize()
{
    localizedText.ValueUpdated += Handler::Bind<&LocalizedTextComponent::TextUpdated>(this);
    if (auto service = RunningLocalizationService()) {
        // The flag follows the observer callbacks, so a component that is already registered is
        // not registered again.
        if (!registeredInLocalizationService_) service->RegisterILanguageChangeObserver(this);
    }
    HandleLanguageChange();
}

void LocalizedTextComponent::Deinitialize()
{
    if (auto service = RunningLocalizationService(); service && registeredInLocalizationService_)
        service->UnregisterILanguageChangeObserver(this);
    localizedText.ValueUpdated -= Handler::Bind<&LocalizedTextComponent::TextUpdated>(this);
}

void LocalizedTextComponent::OnLanguageChanged(const std::shared_ptr<ILanguage>&)
{
    HandleLanguageChange();
}

void LocalizedTextComponent::OnLanguageChanged(std::string_view)
{
    HandleLanguageChange();
}

void LocalizedTextComponent::HandleLanguageChange()
{
    // Dirty comes first so that TextUpdated reads the text for the new language, not the earlier
    // one.
    localizedText.MarkDirty();
    TextUpdated();
}

} // namespace Tavelund::Localization
