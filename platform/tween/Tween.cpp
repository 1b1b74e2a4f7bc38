/*
 * Forwards handle calls to the shared node. Setters do nothing on an empty handle and return the
 * handle so that calls can be chained.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenRunner.h"

namespace tween {

void Tween::Kill(bool complete)
{
    if (!IsActive()) return;
    // Completing has to come first, since a killed node ignores Complete. For a child of a
    // sequence Complete does nothing, so it is just killed.
    if (complete) node_->Complete();
    node_->Kill();
}

void Tween::Complete()
{
    if (IsActive()) node_->Complete();
}

Tween& Tween::SetEase(Easing easing)
{
    if (node_) node_->easing = std::move(easing);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    return SetEase(Easing(ease, overshoot));
}

Tween& Tween::SetDelay(float seconds)
{
    if (node_) node_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops)
{
    // Any negative count becomes -1 and 0 becomes 1, so -5 loops for ever and 0 plays once.
    if (node_) node_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode type)
{
    if (node_) node_->timeMode = type;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (node_) node_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetAlive(std::function<bool()> alive)
{
    if (node_) node_->alive = std::move(alive);
    return *this;
}

Tween Start(std::shared_ptr<TweenNode> node, float duration)
{
    node->duration = duration > 0.0f ? duration : 0.0f;
    // Adding only queues the node; start values are read at a later step, which leaves time for
    // the setters chained onto the returned handle.
    Runner().Add(node);
    return Tween(std::move(node));
}

} // namespace tween
