/*
 * Moves an old string key into the localised text at start, then passes each text update on to the
 * textChanged listeners.
 */
#include "kit/localization/LocalizedTextSetter.h"

#include "kit/core/logging/Log.h"

namespace Tavelund::Localization {

void LocalizedTextSetter::Initialize()
{
    // This runs before the base Initialize because that one already calls TextUpdated, which has
    // to read the migrated text.
    if (!localizedStringKey.empty()) {
        if (localizedText.localizedEntry.Value().empty()) {
            localizedText = LocalizedText(localizedStringKey);
            // Cleared so that a later Initialize skips the migration.
            localizedStringKey.clear();
        } else {
            Logging::Log::ErrorFormat("LocalizedTextSetter contains legacy localization key ({0}), but it cannot be "
                                      "restored to already filled localizedText ({1}).",
                localizedStringKey, localizedText.localizedEntry.localizedStringKey);
        }
    }
    LocalizedTextComponent::Initialize();
}

void LocalizedTextSetter::TextUpdated()
{
    textChanged.Raise(localizedText.Value());
}

} // namespace Tavelund::Localization
