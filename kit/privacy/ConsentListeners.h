#pragma once

#include "kit/core/consent/IConsentService.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Tavelund::Privacy {

// The listeners of status changes, added and removed from any thread. A raise reaches every
// listener of its snapshot: one that throws is logged and the others are still told.
class ConsentListeners {
public:
    using Handler = IConsentService::StatusChangedHandler;

    void Add(const Handler& handler);
    // Removes the last-added equal one.
    void Remove(const Handler& handler);
    void Raise(ConsentType type, ConsentStatus status) const;

private:
    using List = std::shared_ptr<const std::vector<Handler>>;

    mutable std::mutex mutex_;
    List handlers_ = std::make_shared<const std::vector<Handler>>();
};

} // namespace Tavelund::Privacy
