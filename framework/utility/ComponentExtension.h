#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/objects/Object.h"

namespace KV::Extensions {

struct ComponentExtension {
    // The T below the component's object (active objects, hierarchy order) without the
    // object's own first T; a T of a child is never left out.
    template<class T> static std::vector<T*> GetComponentsInChildrensWithoutParent(const engine::Component& component)
    {
        std::vector<T*> found = component.GetComponentsInChildren<T>();
        auto own = std::find(found.begin(), found.end(), component.GetObject().GetComponent<T>());
        if (own != found.end()) found.erase(own);
        return found;
    }
};

} // namespace KV::Extensions
