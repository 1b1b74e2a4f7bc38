#pragma once

namespace Game {

// A world object the player taps; the ray-cast clicker calls it on press and on release.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
};

} // namespace Game
