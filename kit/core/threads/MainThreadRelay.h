#pragma once

#include "kit/core/threads/ThreadUtility.h"

#include <functional>
#include <memory>
#include <utility>

namespace Tavelund::Utility {

// Moves callbacks that arrive on platform threads to the main thread. Its links may outlive
// their owner: a callback that reaches the main thread after the owner is gone is dropped.
class MainThreadRelay {
public:
    class Link {
    public:
        void Post(std::function<void()> callback) const
        {
            ThreadUtility::ExecuteOnMainThread([alive = alive, callback = std::move(callback)] {
                if (alive.lock()) callback();
            });
        }

    private:
        friend class MainThreadRelay;
        explicit Link(std::weak_ptr<bool> alive) : alive(std::move(alive)) { }

        std::weak_ptr<bool> alive;
    };

    MainThreadRelay() = default;
    MainThreadRelay(const MainThreadRelay&) = delete;
    MainThreadRelay& operator=(const MainThreadRelay&) = delete;

    Link GetLink() const { return Link(alive); }
    void Post(std::function<void()> callback) const { GetLink().Post(std::move(callback)); }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tavelund::Utility
