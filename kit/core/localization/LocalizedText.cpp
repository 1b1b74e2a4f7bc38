/*
 * Builds a text from a main entry and its parameters and caches it. The setters change an entry
 * and call MarkDirty, which recomputes at once, or leaves that to EndBatchEdit or the next Value
 * call while a batch is open. UpdateValue does the work through Compute when a service is running,
 * then announces the new value.
 */
#include "kit/core/localization/LocalizedText.h"

#include "kit/core/localization/RunningLocalization.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/utility/CompositeFormat.h"

#include "platform/engine/objects/ComponentRegistry.h"

#include <stdexcept>

namespace Tavelund::Localization {

using Logging::Log;

void LocalizedText::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<LocalizedText>("LocalizedText")
        .Field("localizedEntry", &LocalizedText::localizedEntry)
        .Field("localizedTextParams", &LocalizedText::localizedTextParams);
}

const std::string& LocalizedText::Value()
{
    // The flag starts out true, so the first read computes. A read inside an open batch computes
    // too and clears the flag, leaving EndBatchEdit nothing to do unless another change follows.
    if (isDirty_) UpdateValue();
    return value_;
}

std::vector<std::string> LocalizedText::Parameters() const
{
    std::vector<std::string> values;
    values.reserve(localizedTextParams.size());
    for (const auto& parameter : localizedTextParams)
        values.push_back(parameter.Value());
    return values;
}

void LocalizedText::SetLocalizedStringKey(const std::optional<std::string>& key)
{
    if (!key) Log::Warning("Setting null reference as a key. Make sure this was intended!");
    // The raw string is kept but ignored while this flag is set.
    localizedEntry.isValueLocalizedStringKey = true;
    localizedEntry.localizedStringKey = key.value_or("");
    MarkDirty();
}

void LocalizedText::SetRawString(const std::optional<std::string>& text)
{
    if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!");
    localizedEntry.isValueLocalizedStringKey = false;
    localizedEntry.rawString = text.value_or("");
    MarkDirty();
}

void LocalizedText::SetParameter(int index, std::string text, bool isKey)
{
    if (index < 0) {
        Exceptions::Throw(std::invalid_argument("Index has to be greater than 0"));
        return;
    }
    auto at = static_cast<size_t>(index);
    if (at < localizedTextParams.size()) {
        localizedTextParams[at] = LocalizedEntry(std::move(text), isKey);
    } else {
        // Fills the gap with default entries, which are empty keys: index 2 with one parameter
        // resizes to two, and the new one becomes the third.
        localizedTextParams.resize(at);
        localizedTextParams.emplace_back(std::move(text), isKey);
    }
    MarkDirty();
}

void LocalizedText::EndBatchEdit()
{
    // Released before the test, so that the batch being closed no longer counts as open.
    batchEditingSemaphore_.Release();
    if (isDirty_ && batchEditingSemaphore_.IsUnlocked()) UpdateValue();
}

void LocalizedText::MarkDirty()
{
    // Set before the event, so a handler that calls Value gets the changed text.
    isDirty_ = true;
    BecameDirty.Raise();
    if (batchEditingSemaphore_.IsUnlocked()) UpdateValue();
}

std::string LocalizedText::Compute(ILocalizationService& service)
{
    const auto parameters = Parameters();
    const bool isKey = localizedEntry.isValueLocalizedStringKey;
    auto plain = [&] {
        return isKey ? service.GetString(localizedEntry.localizedStringKey) : localizedEntry.rawString;
    };
    if (parameters.empty()) return plain();
    try {
        return isKey ? service.GetStringFormat(localizedEntry.localizedStringKey, parameters)
                     : Utility::CompositeFormat(localizedEntry.rawString, parameters);
    } catch (const Utility::FormatException& error) {
        Log::ErrorFormat("Incorrect parameters count ({0}) in LocalizedText using localized string key \"{1}\". "
                         "FormatException message: {2}",
            parameters.size(), localizedEntry.localizedStringKey, error.what());
        // Falls back to the text without parameters, so a mismatch between placeholders and
        // parameters does not throw out of a setter.
        return plain();
    }
}

void LocalizedText::UpdateValue()
{
    auto service = RunningLocalizationService();
    if (service)
        value_ = Compute(*service);
    else
        value_ =
            localizedEntry.isValueLocalizedStringKey ? localizedEntry.localizedStringKey : localizedEntry.rawString;
    // Cleared before the event; otherwise a handler reading Value would start another update from
    // within this one.
    isDirty_ = false;
    ValueUpdated.Raise();
}

} // namespace Tavelund::Localization
