#pragma once

#include "platform/rx/Observable.h"

#include <memory>
#include <vector>

namespace rx {

// A stream fed by hand. Subscribers run in the order they subscribed; one added while a value
// is being delivered first hears the next value.
template<class T> class Subject {
public:
    Subject() : subscribers_(std::make_shared<List>()) { }

    void OnNext(const T& value) const
    {
        std::shared_ptr<List> keep = subscribers_; // a subscriber may destroy this subject
        List& list = *keep;
        std::size_t count = list.entries.size();
        ++list.depth;
        for (std::size_t i = 0; i < count; ++i) {
            if (list.entries[i].state->Live()) {
                Observer next = list.entries[i].next; // the list may grow while it runs
                Guard([&] { next(value); });
            }
        }
        if (--list.depth == 0) std::erase_if(list.entries, [](const Entry& entry) { return !entry.state->Live(); });
    }

    Observable<T> AsObservable() const
    {
        std::weak_ptr<List> weak = subscribers_;
        return Observable<T>([weak](Observer next) {
            auto state = std::make_shared<SubscriptionState>();
            if (auto list = weak.lock())
                list->entries.push_back(Entry { state, std::move(next) });
            else
                state->Dispose();
            return Disposable(state);
        });
    }

    template<class F> Disposable Subscribe(F onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

    bool HasSubscribers() const
    {
        for (const Entry& entry : subscribers_->entries)
            if (entry.state->Live()) return true;
        return false;
    }

private:
    using Observer = typename Observable<T>::Observer;
    struct Entry {
        std::shared_ptr<SubscriptionState> state;
        Observer next;
    };
    struct List {
        std::vector<Entry> entries;
        int depth = 0; // deliveries under way; ended subscribers are swept after the last
    };

    std::shared_ptr<List> subscribers_;
};

// A value that tells its subscribers about every change, and each new subscriber at once
// about the current value.
template<class T> class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : value_(std::move(value)) { }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value)
    {
        if (value == value_) return;
        value_ = std::move(value);
        changed_.OnNext(value_);
    }

    Observable<T> AsObservable() const
    {
        const T* current = &value_;
        Observable<T> changes = changed_.AsObservable();
        std::weak_ptr<const bool> alive = alive_;
        return Observable<T>([current, changes, alive](typename Observable<T>::Observer next) {
            Disposable subscription = changes.Subscribe(next);
            if (!alive.expired()) Guard([&] { next(*current); });
            return subscription;
        });
    }

    template<class F> Disposable Subscribe(F onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

private:
    T value_ {};
    Subject<T> changed_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace rx
