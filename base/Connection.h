#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace base {

namespace detail {
template<template<class> class Slot, class... Args> class MulticastEvent;
} // namespace detail

// A handler added to an event, removed again when the connection is destroyed or
// disconnected: kept as a member of the subscriber, it ends the subscription with its owner.
// Disconnecting twice, or after the event itself is gone, does nothing. Connections are made
// and ended on the subscriber's thread.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : event_(std::move(other.event_)), remove_(std::move(other.remove_))
    {
        other.event_.reset();
        other.remove_ = nullptr;
    }
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            std::swap(event_, other.event_);
            std::swap(remove_, other.remove_);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        std::shared_ptr<void> event = event_.lock();
        event_.reset();
        auto remove = std::exchange(remove_, nullptr);
        if (event && remove) remove(event.get());
    }

private:
    template<template<class> class Slot, class... Args> friend class detail::MulticastEvent;

    Connection(std::weak_ptr<void> event, std::function<void(void*)> remove)
        : event_(std::move(event)), remove_(std::move(remove))
    {
    }

    std::weak_ptr<void> event_;
    std::function<void(void*)> remove_;
};

} // namespace base
