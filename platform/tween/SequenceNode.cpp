/*
 * Plays children by translating the sequence's own progress into a time on the timeline and
 * sending each started child to its local time. Children are shared with the handles that made
 * them, and stay sorted by start.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace tween {

void SequenceNode::Insert(float time, std::shared_ptr<TweenNode> child)
{
    // From here on the runner skips the child and drops its share of it, leaving the sequence to
    // drive it.
    child->SetNested();
    float start = std::max(time, 0.0f);
    // Children with equal starts keep the order they were added in.
    auto at = std::upper_bound(
        children_.begin(), children_.end(), start, [](float t, const Child& c) { return t < c.start; });
    float full = child->FullDuration();
    children_.insert(at, Child { start, std::move(child) });
    lastStart_ = start;
    Extend(start + full);
}

void SequenceNode::Extend(float time)
{
    end_ = std::max(end_, time);
    duration = end_;
}

bool SequenceNode::TargetsAlive() const
{
    if (alive && !alive()) return false;
    // One lost target ends the whole sequence, but a child killed by hand does not count.
    return std::all_of(children_.begin(), children_.end(),
        [](const Child& c) { return c.node->IsKilled() || c.node->TargetsAlive(); });
}

void SequenceNode::Release()
{
    TweenNode::Release();
    for (Child& c : children_)
        c.node->Release();
    children_.clear();
}

void SequenceNode::Render(float progress)
{
    Place(progress * duration);
}

void SequenceNode::Place(float time)
{
    // By index: a child's callback may append to this sequence.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (time < children_[i].start) break;
        // Points at the node, not the Child entry, which an insertion from a callback could
        // relocate.
        TweenNode* node = children_[i].node.get();
        node->Goto(time - children_[i].start);
    }
}

void SequenceNode::OnLoopRestart()
{
    // Children the last step did not reach must first run to their end. Rewinding backwards then
    // leaves a property animated by several children at the earliest one's start value.
    Place(duration);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        it->node->Rewind();
}

} // namespace tween
