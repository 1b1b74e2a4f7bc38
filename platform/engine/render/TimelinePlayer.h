#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// Plays an authored sequence of animations; here only whether it plays.
class TimelinePlayer : public Behaviour {
public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    static void Describe(ComponentRegistry& registry);

protected:
    void Awake() override { playing_ = playOnAwake_; }

private:
    bool playOnAwake_ = false;
    bool playing_ = false;
};

} // namespace engine
