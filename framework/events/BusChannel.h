#pragma once

#include <cstdint>
#include <vector>

#include "framework/events/EventCallback.h"

namespace KV::Managers::Events {

// The callbacks of one event type, for one thread. A raise runs over the list as it was when it
// began without copying it: the first edit during a raise sets that list's buffer aside until the
// outermost raise ends and goes on in a copy; other edits change the list in place.
class BusChannel {
public:
    // A closed channel takes no callbacks and no raises: the bus keeps one for every number that
    // names no event type, so that testing the state byte also tests membership.
    void Close() { state_ = Closed; }
    void Open() { state_ = Idle; }
    bool IsClosed() const { return state_ & Closed; }
    // Open and not raising: RaiseIdle may run.
    bool IsIdle() const { return state_ == Idle; }

    void Add(const BusCallback& callback);
    // The last-added registration equal to `callback`; nothing if there is none.
    void Remove(const BusCallback& callback);
    // Adds `callback` at the end, moving it there if it was registered already.
    void AddOnce(const BusCallback& callback)
    {
        Remove(callback);
        Add(callback);
    }

    // An open channel, raising or not.
    void Raise(EventArgs* args)
    {
        if (state_ != Idle) [[unlikely]]
            return RaiseNested(args);
        RaiseIdle(args);
    }

    // Inline: an outermost raise is two stores around the loop over the callbacks.
    void RaiseIdle(EventArgs* args)
    {
        state_ = Raising | ListInUse;
        Outermost outermost(*this);
        RunOver(list_, args);
    }

private:
    using List = std::vector<BusCallback>;

    // One byte for the whole state, so a raise tests it once and sets it with a constant: no
    // value read before the raise feeds a store after it.
    enum State : uint8_t {
        Idle = 0,
        Raising = 1,
        // A raise that began on list_ may still be running over it.
        ListInUse = 2,
        // Lists set aside by edits wait in retired_.
        AnyRetired = 4,
        Closed = 8,
    };

    // Exceptions pass through untouched; the guard still releases the kept lists.
    struct Outermost {
        BusChannel& channel;
        explicit Outermost(BusChannel& c) : channel(c) { }
        ~Outermost()
        {
            if (channel.state_ & AnyRetired) [[unlikely]]
                channel.ReleaseRetired();
            channel.state_ = Idle;
        }
    };

    // A moved vector keeps its buffer, so these bounds stay valid when an edit retires the list.
    static void RunOver(const List& list, EventArgs* args)
    {
        const BusCallback* end = list.data() + list.size();
        for (const BusCallback* at = list.data(); at != end; ++at)
            (*at)(args);
    }

    void RaiseNested(EventArgs* args);
    List& Editable();
    void ReleaseRetired();

    List list_;
    std::vector<List> retired_;
    uint8_t state_ = Idle;
};

} // namespace KV::Managers::Events
