#pragma once

#include <functional>

#include "platform/engine/objects/Object.h"
#include "platform/rx/Disposable.h"

namespace KV::Utility {

// Timers in game time; disposing the result cancels. With an object, the timer also ends when
// that object is destroyed.
struct TimerUtils {
    static rx::Disposable Delay(float seconds, std::function<void()> callback);
    static rx::Disposable Interval(float seconds, std::function<void()> callback);
    static rx::Disposable Delay(float seconds, std::function<void()> callback, engine::Object& owner);
    static rx::Disposable Interval(float seconds, std::function<void()> callback, engine::Object& owner);
};

} // namespace KV::Utility
