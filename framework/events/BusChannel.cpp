#include "framework/events/BusChannel.h"

#include <algorithm>

namespace KV::Managers::Events {

// Out of line: a raise from inside a callback is rare. The outermost raise's guard does the
// cleanup.
void BusChannel::RaiseNested(EventArgs* args)
{
    state_ |= ListInUse;
    RunOver(list_, args);
}

BusChannel::List& BusChannel::Editable()
{
    if (state_ & ListInUse) {
        retired_.push_back(std::move(list_));
        list_ = retired_.back();
        state_ = static_cast<uint8_t>((state_ & ~ListInUse) | AnyRetired);
    }
    return list_;
}

void BusChannel::ReleaseRetired()
{
    retired_.clear();
}

void BusChannel::Add(const BusCallback& callback)
{
    Editable().push_back(callback);
}

void BusChannel::Remove(const BusCallback& callback)
{
    auto found = std::find(list_.rbegin(), list_.rend(), callback);
    if (found == list_.rend()) return;
    auto index = list_.rend() - found - 1;
    List& list = Editable();
    list.erase(list.begin() + index);
}

} // namespace KV::Managers::Events
