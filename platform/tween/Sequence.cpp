/*
 * Builds a timeline through a handle. Append, Join and Insert each settle on a start time, and
 * CanAdopt then decides whether the node takes the child.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenRunner.h"

namespace tween {

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node))
{
}

Sequence Sequence::Create()
{
    auto node = std::make_shared<SequenceNode>();
    Runner().Add(node);
    return Sequence(std::move(node));
}

SequenceNode* Sequence::Timeline() const
{
    // Create is where a Sequence gets its node, so the cast holds; an empty handle yields null.
    return static_cast<SequenceNode*>(Node().get());
}

bool Sequence::CanAdopt(const Tween& tween) const
{
    return IsActive() && tween.IsActive() && !tween.Node()->IsNested() && tween.Node() != Node();
}

Sequence& Sequence::Append(const Tween& tween)
{
    return Insert(Timeline() ? Timeline()->End() : 0.0f, tween);
}

Sequence& Sequence::Join(const Tween& tween)
{
    return Insert(Timeline() ? Timeline()->LastStart() : 0.0f, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    if (CanAdopt(tween)) Timeline()->Insert(time, tween.Node());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Only the end moves, so a Join after a pause still starts with the last child, not after the
    // pause.
    if (IsActive() && seconds > 0.0f) Timeline()->Extend(Timeline()->End() + seconds);
    return *this;
}

} // namespace tween
