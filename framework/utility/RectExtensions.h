/*
 * Sets one edge of a box at a time; each setter reads the other axis back and writes it unchanged.
 */
#pragma once

#include "platform/engine/ui/RectTransform.h"

namespace KV::Extensions {

// Insets of a box from its anchors.
struct RectExtensions {
    static void SetLeft(engine::RectTransform& rect, float x) { rect.SetOffsetMin({ x, rect.OffsetMin().y }); }
    // The max offset grows to the right and upward, so an inset of 10 is stored as -10; SetTop
    // negates for the same reason.
    static void SetRight(engine::RectTransform& rect, float x) { rect.SetOffsetMax({ -x, rect.OffsetMax().y }); }
    static void SetTop(engine::RectTransform& rect, float y) { rect.SetOffsetMax({ rect.OffsetMax().x, -y }); }
    static void SetBottom(engine::RectTransform& rect, float y) { rect.SetOffsetMin({ rect.OffsetMin().x, y }); }
};

} // namespace KV::Extensions
