#pragma once

#include <vector>

#include "framework/events/EventCallback.h"

namespace KV::Managers::Events {

// The callbacks of one event type, for one thread. A raise runs over the list as it was when it
// began without copying it: the first edit during a raise sets that list's buffer aside until the
// outermost raise ends and goes on in a copy; other edits change the list in place.
class BusChannel {
public:
    void Add(const BusCallback& callback);
    // The last-added registration equal to `callback`; nothing if there is none.
    void Remove(const BusCallback& callback);
    // Adds `callback` at the end, moving it there if it was registered already.
    void AddOnce(const BusCallback& callback)
    {
        Remove(callback);
        Add(callback);
    }

    // Inline: a raise is a loop over the callbacks and nothing more.
    void Raise(EventArgs* args)
    {
        // A moved vector keeps its buffer, so these bounds stay valid when an edit retires the list.
        const BusCallback* at = list_.data();
        const BusCallback* end = at + list_.size();
        Depth depth(*this);
        for (; at != end; ++at)
            (*at)(args);
    }

private:
    using List = std::vector<BusCallback>;

    // Exceptions pass through untouched; the guard still releases the kept lists. It saves and
    // restores a flag rather than counting, so back-to-back raises wait on one store, not two.
    struct Depth {
        BusChannel& channel;
        bool outer;
        explicit Depth(BusChannel& c) : channel(c), outer(c.raising_)
        {
            channel.raising_ = true;
            channel.listInUse_ = true;
        }
        ~Depth()
        {
            channel.raising_ = outer;
            if (!outer && channel.anyRetired_) channel.ReleaseRetired();
        }
    };

    List& Editable();
    void ReleaseRetired();

    List list_;
    std::vector<List> retired_;
    bool raising_ = false;
    // A raise that began on list_ may still be running over it.
    bool listInUse_ = false;
    bool anyRetired_ = false;
};

} // namespace KV::Managers::Events
