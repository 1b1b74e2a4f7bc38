#include "kit/privacy/ConsentListeners.h"

#include "kit/core/logging/Log.h"

#include <algorithm>

namespace Tavelund::Privacy {

void ConsentListeners::Add(const Handler& handler)
{
    std::lock_guard lock(mutex);
    auto next = std::make_shared<std::vector<Handler>>(*handlers);
    next->push_back(handler);
    handlers = std::move(next);
}

void ConsentListeners::Remove(const Handler& handler)
{
    std::lock_guard lock(mutex);
    auto found = std::find(handlers->rbegin(), handlers->rend(), handler);
    if (found == handlers->rend()) return;
    auto next = std::make_shared<std::vector<Handler>>(*handlers);
    next->erase(next->begin() + (std::distance(found, handlers->rend()) - 1));
    handlers = std::move(next);
}

void ConsentListeners::Raise(ConsentType type, ConsentStatus status) const
{
    List snapshot;
    {
        std::lock_guard lock(mutex);
        snapshot = handlers;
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
