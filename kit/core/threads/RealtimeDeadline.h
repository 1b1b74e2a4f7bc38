#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Ref.h"

#include <functional>
#include <memory>

namespace Tavelund::Utility {

// The engine component that watches a deadline from frame to frame.
class RealtimeDeadlineWatch : public engine::Behaviour {
public:
    double deadline = 0;
    std::function<void()> expired;

protected:
    void Update() override;
};

// Calls `expired` once, on the main thread, when `seconds` of real time have passed (the game's
// time scale does not matter). Destroying the deadline cancels it. While it waits it also
// drains the main-thread queue, so platform answers sent from other threads arrive before the
// per-frame host exists. Without a running engine nothing ever expires.
class RealtimeDeadline {
public:
    RealtimeDeadline(float seconds, std::function<void()> expired);
    ~RealtimeDeadline();

    RealtimeDeadline(const RealtimeDeadline&) = delete;
    RealtimeDeadline& operator=(const RealtimeDeadline&) = delete;

private:
    engine::Ref<RealtimeDeadlineWatch> watch_;
};

} // namespace Tavelund::Utility
