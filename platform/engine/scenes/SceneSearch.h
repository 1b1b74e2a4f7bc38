#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/Object.h"

namespace engine {

// The result of SceneManager::FindAll<T>() for the running engine, searched again only after
// the hierarchy has changed. Callers still check each one's activity and enabling, which may
// change without a new search.
template<class T> class SceneSearch {
public:
    // Valid until the next call; nothing that runs game code may come in between.
    const std::vector<T*>& Found()
    {
        uint64_t version = Object::HierarchyVersion();
        if (version != version_) {
            found_ = Scenes().FindAll<T>();
            version_ = version;
        }
        return found_;
    }

private:
    std::vector<T*> found_;
    uint64_t version_ = std::numeric_limits<uint64_t>::max();
};

} // namespace engine
