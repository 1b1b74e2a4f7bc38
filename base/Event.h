#pragma once

#include "base/MulticastEvent.h"

namespace base {

namespace detail {

template<class List> class PlainSlot {
public:
    List Load() const { return list_; }
    bool Replace(List&, List desired)
    {
        list_ = std::move(desired);
        return true;
    }
    void Store(List list) { list_ = std::move(list); }

private:
    List list_;
};

} // namespace detail

// Ordered multicast for one thread. Handlers run in the order they were added, over the list
// as it was when the raise began.
template<class... Args> class Event : public detail::MulticastEvent<detail::PlainSlot, Args...> {
};

} // namespace base
