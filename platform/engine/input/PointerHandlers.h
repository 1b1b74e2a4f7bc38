#pragma once

#include <glm/glm.hpp>

namespace engine {

// One touch as the UI hands it to a widget, in screen pixels.
struct PointerEvent {
    glm::vec2 position { 0.0f };
    glm::vec2 pressPosition { 0.0f };
    glm::vec2 delta { 0.0f };
};

// Components that react to touches implement the handlers they need. A touch goes to the
// topmost raycast target under it, then up its parents to the first object with a component
// that handles that kind of event.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Pressed and released on the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

} // namespace engine
