#pragma once

#include "platform/engine/ui/Rect.h"

namespace engine {

// The display the game runs on, in pixels, as the host or a test sets it. The safe area is
// the part no cut-out or rounded corner covers; it defaults to the whole screen.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    static Rect Bounds() { return { 0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height()) }; }

    // Also resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
};

} // namespace engine
