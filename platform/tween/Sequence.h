#pragma once

#include "platform/tween/Tween.h"

namespace tween {

class SequenceNode;

// A timeline of tweens. Children take their timing (delay, loops) from the moment they are
// added, and run on the sequence's clock; a child that is empty, finished or already in a
// sequence is ignored.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // Together with the last added child.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const Tween& tween);
    // A pause before whatever is appended next.
    Sequence& AppendInterval(float seconds);

private:
    explicit Sequence(std::shared_ptr<SequenceNode> node);
    SequenceNode* Timeline() const;
    bool CanAdopt(const Tween& tween) const;
};

} // namespace tween
