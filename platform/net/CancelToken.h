#pragma once

#include <atomic>
#include <memory>

namespace net {

// Copies share one flag, so a copy kept by the caller cancels the request from any thread.
class CancelToken {
public:
    CancelToken() : cancelled_(std::make_shared<std::atomic<bool>>(false)) { }

    void Cancel() const { cancelled_->store(true); }
    bool IsCancelled() const { return cancelled_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

} // namespace net
