#pragma once

#include "kit/core/consent/ConsentViewResult.h"

#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <vector>

namespace Tavelund::Privacy {

// A screen that asks the player: it gets one state per type to ask, with the current status,
// and answers with the states decided or an error.
class IConsentView {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual ~IConsentView() = default;
    virtual ConsentType SupportedConsentTypes() const = 0;
    virtual bool SupportsConsentManagement() const = 0;
    virtual base::Task<ConsentViewResult> Show(std::vector<ConsentState> states) = 0;
};

} // namespace Tavelund::Privacy
