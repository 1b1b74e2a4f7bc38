#pragma once

#include "base/Connection.h"
#include "base/Delegate.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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
template<template<class> class Slot, class... Args> class MulticastEvent {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) { Append(Entry { std::move(handler), 0 }); }

    // Removes the last-added handler equal to `handler`; nothing if there is none.
    void Remove(const Handler& handler)
    {
        RemoveLast([&](const Entry& entry) { return entry.handler == handler; });
    }

    // Adds `handler` until the returned connection is disconnected or destroyed; the
    // connection removes that very entry, not an equal one added since. Connect on the
    // subscriber's thread, even on an event raised from others.
    [[nodiscard]] Connection Connect(Handler handler)
    {
        static std::atomic<uint64_t> lastId { 0 };
        const uint64_t id = ++lastId;
        Append(Entry { std::move(handler), id });
        return Connection(anchor_.Get(this), [id](void* event) {
            static_cast<MulticastEvent*>(event)->RemoveLast([id](const Entry& entry) { return entry.id == id; });
        });
    }

    // Adds `handler` after removing an equal one added before: a caller that subscribes on
    // every use keeps one entry, and it runs last.
    void AddOnce(Handler handler)
    {
        Remove(handler);
        Add(std::move(handler));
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
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            entry.handler(args...);
    }

    bool Empty() const { return Count() == 0; }

    size_t Count() const
    {
        const List current = slot_.Load();
        return current ? current->size() : 0;
    }

    void Clear() { slot_.Store(nullptr); }

private:
    struct Entry {
        Handler handler;
        uint64_t id; // of the connection that owns the entry; 0 for none
    };
    using Handlers = std::vector<Entry>;
    using List = std::shared_ptr<const Handlers>;

    void Append(Entry entry)
    {
        Edit([&](const List& current) {
            auto next = current ? std::make_shared<Handlers>(*current) : std::make_shared<Handlers>();
            next->push_back(entry);
            return List(std::move(next));
        });
    }

    template<class Match> void RemoveLast(Match&& match)
    {
        Edit([&](const List& current) -> List {
            if (!current) return current;
            auto found = std::find_if(current->rbegin(), current->rend(), match);
            if (found == current->rend()) return current;
            if (current->size() == 1) return nullptr;
            auto next = std::make_shared<Handlers>(*current);
            next->erase(next->begin() + (current->rend() - found - 1));
            return next;
        });
    }

    template<class F> void Edit(F&& edit)
    {
        List current = slot_.Load();
        for (;;) {
            List next = edit(current);
            if (next == current || slot_.Replace(current, std::move(next))) return;
        }
    }

    // Lets connections learn that the event is gone. Made on the first Connect; a copy or a
    // moved-to event starts without one, as connections belong to the event they were made on.
    class Anchor {
    public:
        Anchor() = default;
        Anchor(const Anchor&) { }
        Anchor& operator=(const Anchor&) { return *this; }

        std::weak_ptr<void> Get(MulticastEvent* event)
        {
            if (!self_) self_ = std::shared_ptr<void>(event, [](void*) {});
            return self_;
        }

    private:
        std::shared_ptr<void> self_;
    };

    Slot<List> slot_;
    Anchor anchor_;
};

} // namespace base::detail
