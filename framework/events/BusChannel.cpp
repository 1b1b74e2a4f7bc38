#include "framework/events/BusChannel.h"

#include <algorithm>

namespace KV::Managers::Events {

BusChannel::List& BusChannel::Editable()
{
    if (raising_ > 0) {
        retired_.push_back(list_);
        list_ = std::make_shared<List>(*list_);
    }
    return *list_;
}

void BusChannel::Add(const BusCallback& callback)
{
    Editable().push_back(callback);
}

void BusChannel::Remove(const BusCallback& callback)
{
    auto found = std::find(list_->rbegin(), list_->rend(), callback);
    if (found == list_->rend()) return;
    auto index = list_->rend() - found - 1;
    List& list = Editable();
    list.erase(list.begin() + index);
}

void BusChannel::Raise(EventArgs* args)
{
    // Exceptions pass through untouched; the guard still releases the kept lists.
    struct Depth {
        BusChannel& channel;
        explicit Depth(BusChannel& c) : channel(c) { ++channel.raising_; }
        ~Depth()
        {
            if (--channel.raising_ == 0) channel.retired_.clear();
        }
    } depth(*this);
    const List& list = *list_;
    for (const BusCallback& callback : list)
        callback(args);
}

} // namespace KV::Managers::Events
