/*
 * Wraps the rx timers as one-shot and repeating callbacks. The overloads with an owner start the
 * plain timer first and then tie its handle to the owner's destruction.
 */
#include "framework/utility/TimerUtils.h"

#include "platform/rx/Observable.h"

namespace KV::Utility {

rx::Disposable TimerUtils::Delay(float seconds, std::function<void()> callback)
{
    // The callback is moved into the subscription, so whatever it captures by reference or pointer
    // has to outlive the timer.
    return rx::Timer(seconds).Subscribe(std::move(callback));
}

rx::Disposable TimerUtils::Interval(float seconds, std::function<void()> callback)
{
    return rx::Interval(seconds).Subscribe(std::move(callback));
}

rx::Disposable TimerUtils::Delay(float seconds, std::function<void()> callback, engine::Object& owner)
{
    return Delay(seconds, std::move(callback)).EndOnDestroy(owner);
}

rx::Disposable TimerUtils::Interval(float seconds, std::function<void()> callback, engine::Object& owner)
{
    return Interval(seconds, std::move(callback)).EndOnDestroy(owner);
}

} // namespace KV::Utility
