/*
 * Orders shared objects by priority and finds them by address. Two containers describe the same
 * items: ordered_ gives the sequence, and positions_ maps each raw pointer to the key under which
 * ordered_ holds it. Methods that change one change the other under the same lock, so the two
 * agree whenever the lock is free.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Tavelund::CrossPromo {

// Thread-safe min-priority queue of shared objects: lowest priority first, equal priorities in
// insertion order; a changed priority keeps the item's insertion order. Membership is by
// object identity.
template<class T> class MinPriorityQueue {
public:
    using Item = std::shared_ptr<T>;

    void Enqueue(Item item, float priority)
    {
        std::lock_guard lock(mutex_);
        // A repeated item is ignored and keeps its first priority; UpdatePriority is the way to
        // change it.
        if (positions_.contains(item.get())) return;
        const uint64_t order = nextOrder_++;
        ordered_.insert({ priority, order, item });
        positions_.emplace(item.get(), Position { priority, order });
    }

    std::optional<Item> TryDequeue()
    {
        std::lock_guard lock(mutex_);
        if (ordered_.empty()) return std::nullopt;
        auto first = ordered_.begin();
        // Copied before the erase, since the set entry may be the last owner of the object.
        Item item = std::get<2>(*first);
        positions_.erase(item.get());
        ordered_.erase(first);
        return item;
    }

    bool Contains(const T* item) const
    {
        std::lock_guard lock(mutex_);
        return positions_.contains(item);
    }

    std::optional<float> GetPriority(const T* item) const
    {
        std::lock_guard lock(mutex_);
        auto found = positions_.find(item);
        if (found == positions_.end()) return std::nullopt;
        return found->second.priority;
    }

    void UpdatePriority(const Item& item, float priority)
    {
        std::lock_guard lock(mutex_);
        auto found = positions_.find(item.get());
        if (found == positions_.end()) return;
        // A set key cannot be changed in place, so the entry is erased under its old key and
        // inserted under the new one. With A at (2, 0), B at (2, 1) and C at (1, 2), the order is
        // C, A, B; moving B to priority 1 gives it (1, 1), and it now comes before C.
        ordered_.erase({ found->second.priority, found->second.order, item });
        found->second.priority = priority;
        ordered_.insert({ priority, found->second.order, item });
    }

    size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return ordered_.size();
    }

    void Clear()
    {
        std::lock_guard lock(mutex_);
        ordered_.clear();
        positions_.clear();
    }

    // In dequeue order.
    std::vector<Item> Snapshot() const
    {
        std::lock_guard lock(mutex_);
        std::vector<Item> items;
        for (const auto& entry : ordered_)
            items.push_back(std::get<2>(entry));
        return items;
    }

private:
    struct Position {
        float priority;
        uint64_t order;
    };
    using Entry = std::tuple<float, uint64_t, Item>;
    struct ByPriority {
        bool operator()(const Entry& a, const Entry& b) const
        {
            // The order number is unique, so items of equal priority never compare as equal, which
            // would make the set drop one.
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        }
    };

    mutable std::mutex mutex_;
    std::set<Entry, ByPriority> ordered_;
    // The raw pointers stay valid because ordered_ owns a reference to each item listed here.
    std::unordered_map<const T*, Position> positions_;
    uint64_t nextOrder_ = 0;
};

} // namespace Tavelund::CrossPromo
