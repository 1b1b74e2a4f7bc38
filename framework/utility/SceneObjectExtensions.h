#pragma once

#include "platform/engine/objects/Object.h"

namespace KV::Extensions {

struct SceneObjectExtensions {
    // With `includeChildren`, every object below too, inactive ones included, at any depth.
    static void SetLayer(engine::Object& parent, int layer, bool includeChildren);
};

} // namespace KV::Extensions
