/*
 * Keeps the listeners in an immutable list behind a shared pointer. Add and Remove copy the list
 * under the mutex and swap in the copy, while Raise takes the current pointer and calls the
 * listeners after releasing the lock.
 */
#include "kit/privacy/ConsentListeners.h"

#include "kit/core/logging/Log.h"

#include <algorithm>

namespace Tavelund::Privacy {

void ConsentListeners::Add(const Handler& handler)
{
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<std::vector<Handler>>(*handlers_);
    next->push_back(handler);
    handlers_ = std::move(next);
}

void ConsentListeners::Remove(const Handler& handler)
{
    std::lock_guard lock(mutex_);
    auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
    if (found == handlers_->rend()) return;
    auto next = std::make_shared<std::vector<Handler>>(*handlers_);
    // Turns the reverse position into a forward index: in [A, B, A], removing A gives distance 3,
    // minus 1, so index 2 goes.
    next->erase(next->begin() + (std::distance(found, handlers_->rend()) - 1));
    handlers_ = std::move(next);
}

void ConsentListeners::Raise(ConsentType type, ConsentStatus status) const
{
    List snapshot;
    {
        // The lock covers only the pointer copy, so a listener may add or remove listeners without
        // deadlock; the change shows from the next raise.
        std::lock_guard lock(mutex_);
        snapshot = handlers_;
    }
    for (const auto& handler : *snapshot) {
        try {
            handler(type, status);
        } catch (const std::exception& error) {
            Logging::Log::ErrorFormat(
                "ConsentService a ConsentStatusChanged listener failed for '{0}': {1}", ToString(type), error.what());
        }
    }
}

} // namespace Tavelund::Privacy
