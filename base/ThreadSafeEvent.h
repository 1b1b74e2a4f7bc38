#pragma once

#include "base/MulticastEvent.h"

#include <mutex>

namespace base {

namespace detail {

// The list pointer is swapped under a short lock rather than through
// std::atomic<std::shared_ptr>: libstdc++ 12 releases that type's internal lock with relaxed
// order after reading the pointer in load(), which races with a concurrent exchange on weakly
// ordered CPUs. Old lists are released after the lock, so handler captures never run under it.
template<class List> class LockedSlot {
public:
    List Load() const
    {
        std::lock_guard lock(mutex_);
        return list_;
    }

    bool Replace(List& expected, List desired)
    {
        std::lock_guard lock(mutex_);
        if (list_ != expected) {
            expected = list_;
            return false;
        }
        list_.swap(desired);
        return true;
    }

    void Store(List list)
    {
        std::lock_guard lock(mutex_);
        list_.swap(list);
    }

private:
    mutable std::mutex mutex_;
    List list_;
};

} // namespace detail

// Event whose handler list is swapped atomically: add, remove and raise from any thread.
// Handlers run on the raising thread.
template<class... Args> class ThreadSafeEvent : public detail::MulticastEvent<detail::LockedSlot, Args...> {
};

} // namespace base
