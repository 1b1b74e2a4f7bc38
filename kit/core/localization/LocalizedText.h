#pragma once

#include "kit/core/localization/LocalizedEntry.h"
#include "kit/core/utility/Semaphore.h"

#include "base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Localization {

class ILocalizationService;

// A main entry with parameter entries for its "{0}", "{1}" ...; the value is cached and
// recomputed when marked dirty, at once unless a batch edit is open.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : localizedEntry(std::move(key)) { }
    LocalizedText(std::string text, bool isKey) : localizedEntry(std::move(text), isKey) { }
    LocalizedText(std::string key, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(key)), localizedTextParams(std::move(parameters))
    {
    }
    LocalizedText(std::string text, bool isKey, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(text), isKey), localizedTextParams(std::move(parameters))
    {
    }
    explicit LocalizedText(LocalizedEntry entry) : localizedEntry(std::move(entry)) { }
    LocalizedText(LocalizedEntry entry, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters))
    {
    }

    const std::string& Value();
    std::vector<std::string> Parameters() const;

    // An absent key or text (none) is logged and stored as empty.
    void SetLocalizedStringKey(const std::optional<std::string>& key);
    void SetRawString(const std::optional<std::string>& text);
    void SetLocalizedStringParameter(int index, std::string key) { SetParameter(index, std::move(key), true); }
    void SetRawStringParameter(int index, std::string text) { SetParameter(index, std::move(text), false); }

    void BeginBatchEdit() { batchEditingSemaphore_.Raise(); }
    void EndBatchEdit();
    void MarkDirty();

    static void Describe(engine::ComponentRegistry& registry);

    // The cached value, not recomputed.
    const std::string& ToString() const { return value_; }

    base::Event<> BecameDirty;
    base::Event<> ValueUpdated;

    LocalizedEntry localizedEntry;
    std::vector<LocalizedEntry> localizedTextParams;

private:
    void SetParameter(int index, std::string value, bool isKey);
    void UpdateValue();
    std::string Compute(ILocalizationService& service);

    bool isDirty_ = true;
    Semaphore batchEditingSemaphore_;
    std::string value_;
};

} // namespace Tavelund::Localization
