#pragma once

#include <memory>
#include <vector>

#include "framework/events/EventCallback.h"

namespace KV::Managers::Events {

// The callbacks of one event type, for one thread. A raise runs over the list as it was when it
// began without copying it: an edit during a raise makes a new list and keeps the old one until
// the outermost raise ends; other edits change the list in place.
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
    void Raise(EventArgs* args);

private:
    using List = std::vector<BusCallback>;

    List& Editable();

    std::shared_ptr<List> list_ = std::make_shared<List>();
    std::vector<std::shared_ptr<List>> retired_;
    int raising_ = 0;
};

} // namespace KV::Managers::Events
