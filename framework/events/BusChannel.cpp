#include "framework/events/BusChannel.h"

#include <algorithm>

namespace KV::Managers::Events {

BusChannel::List& BusChannel::Editable()
{
    if (raising_ && listInUse_) {
        retired_.push_back(std::move(list_));
        list_ = retired_.back();
        listInUse_ = false;
        anyRetired_ = true;
    }
    return list_;
}

void BusChannel::ReleaseRetired()
{
    retired_.clear();
    listInUse_ = false;
    anyRetired_ = false;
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
