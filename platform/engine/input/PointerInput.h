#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Graphic;

// The one finger on the screen. The host and tests queue presses, drags and releases at
// screen points (pixels from the lower-left corner); the next frame's input phase delivers
// them in order. A press goes to the topmost raycast target under it (the last in hierarchy
// order whose box holds the point), then up its parents to the first object that handles
// pointer down; drags go to the drag handler found from the pressed target, the release to the
// object that took the press, and a click follows when the release is over that same object.
class PointerInput {
public:
    static void Press(glm::vec2 screen);
    static void Drag(glm::vec2 screen);
    static void Release(glm::vec2 screen);
    // Press and release at one point.
    static void Tap(glm::vec2 screen);

    // Clicks the button on the object at `path` ("/Canvas/Panel/Ok", in any loaded scene) at
    // once, as a tap on it would. False, logged, when there is no such button or it cannot be
    // operated now.
    static bool TapButton(std::string_view path);

    // As of this frame's input phase.
    static bool IsHeld();
    static bool WentDown();
    static bool WentUp();
    static glm::vec2 Position();

    // The topmost raycast target under the point, or nullptr.
    static Graphic* RaycastTarget(glm::vec2 screen);
};

} // namespace engine
