/*
 * Pairs one consent type with its status as a value without setters, equal to another when both
 * parts match.
 */
#pragma once

#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"

namespace Tavelund::Privacy {

// The status of one single consent type.
class ConsentState {
public:
    ConsentState(Privacy::ConsentType type, Privacy::ConsentStatus status) : type(type), status(status) { }

    // The Privacy:: prefix is needed because the accessors' names hide the enumerations inside the
    // class.
    Privacy::ConsentType ConsentType() const { return type; }
    Privacy::ConsentStatus ConsentStatus() const { return status; }

    bool operator==(const ConsentState&) const = default;

private:
    Privacy::ConsentType type;
    Privacy::ConsentStatus status;
};

} // namespace Tavelund::Privacy
