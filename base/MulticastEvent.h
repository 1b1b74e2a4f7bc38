#pragma once

#include "base/Delegate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace base::detail {

// The list code shared by Event and ThreadSafeEvent. The handler list is immutable once
// published: an edit builds a new list and swaps it in through the Slot policy, so a raise
// only takes a reference to the current list and runs over it undisturbed by edits.
//
// A Slot holds the current list and provides:
//   List Load() const;
//   bool Replace(List& expected, List desired);  // false, with `expected` refreshed, if it changed
//   void Store(List);
template<template<class> class Slot, class... Args>
class MulticastEvent {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler)
    {
        Edit([&](const List& current) {
            auto next = current ? std::make_shared<Handlers>(*current) : std::make_shared<Handlers>();
            next->push_back(handler);
            return List(std::move(next));
        });
    }

    // Removes the last-added handler equal to `handler`; nothing if there is none.
    void Remove(const Handler& handler)
    {
        Edit([&](const List& current) -> List {
            if (!current)
                return current;
            auto found = std::find(current->rbegin(), current->rend(), handler);
            if (found == current->rend())
                return current;
            if (current->size() == 1)
                return nullptr;
            auto next = std::make_shared<Handlers>(*current);
            next->erase(next->begin() + (current->rend() - found - 1));
            return next;
        });
    }

    MulticastEvent& operator+=(Handler handler)
    {
        Add(std::move(handler));
        return *this;
    }

    MulticastEvent& operator-=(const Handler& handler)
    {
        Remove(handler);
        return *this;
    }

    // Runs over the list as it was when the raise began. The snapshot is held locally, so a
    // handler may even destroy the event.
    void Raise(Args... args) const
    {
        const List snapshot = slot_.Load();
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            handler(args...);
    }

    bool Empty() const { return Count() == 0; }

    size_t Count() const
    {
        const List current = slot_.Load();
        return current ? current->size() : 0;
    }

    void Clear() { slot_.Store(nullptr); }

private:
    using Handlers = std::vector<Handler>;
    using List = std::shared_ptr<const Handlers>;

    template<class F>
    void Edit(F&& edit)
    {
        List current = slot_.Load();
        for (;;) {
            List next = edit(current);
            if (next == current || slot_.Replace(current, std::move(next)))
                return;
        }
    }

    Slot<List> slot_;
};

} // namespace base::detail
