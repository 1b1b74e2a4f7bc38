/*
 * Keeps a per-engine set of the view types now on screen: TryTake adds a type and the guard's
 * destructor removes it.
 */
#include "kit/privacy/views/OpenViewGuard.h"

#include "platform/engine/loop/PerEngine.h"

#include <set>

namespace Tavelund::Privacy {

// Shared ownership lets a guard hold a weak pointer, so one that outlives the engine's set erases
// nothing.
struct OpenViewGuard::OpenTypes : std::enable_shared_from_this<OpenTypes> {
    std::set<std::type_index> types;
};

std::optional<OpenViewGuard> OpenViewGuard::TryTake(std::type_index viewType)
{
    auto& open = engine::PerEngine<OpenTypes>::Get();
    // insert reports false when the type is already there, and then the set is left as it was.
    if (!open.types.insert(viewType).second) return std::nullopt;
    return OpenViewGuard(open.weak_from_this(), viewType);
}

OpenViewGuard::~OpenViewGuard()
{
    // A moved-from guard holds nothing.
    if (auto open = open_.lock()) open->types.erase(viewType_);
}

} // namespace Tavelund::Privacy
