/*
 * Sets the layer on an object and, on request, on its whole subtree by recursion, parents before
 * their children.
 */
#include "framework/utility/SceneObjectExtensions.h"

namespace KV::Extensions {

void SceneObjectExtensions::SetLayer(engine::Object& parent, int layer, bool includeChildren)
{
    parent.SetLayer(layer);
    if (!includeChildren) return;
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        SetLayer(parent.ChildAt(i), layer, true);
}

} // namespace KV::Extensions
