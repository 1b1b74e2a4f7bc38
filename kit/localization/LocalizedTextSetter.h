#pragma once

#include "kit/localization/LocalizedTextComponent.h"

#include "base/Event.h"

#include <string>

namespace Tavelund::Localization {

// Hands the current text to its listeners whenever it changes.
class LocalizedTextSetter : public LocalizedTextComponent {
public:
    base::Event<const std::string&> textChanged;
    // A key kept from an older data layout, moved into the text at start when that is empty.
    std::string localizedStringKey;

protected:
    void Initialize() override;
    void TextUpdated() override;
};

} // namespace Tavelund::Localization
