#pragma once

#include <memory>

namespace base {

// Something that can be destroyed while callbacks or handles still name it. It owns a small
// shared flag that outlives it and reads false once it is gone, so a delegate bound to it is
// skipped instead of calling into freed memory. Liveness is a notion of the owner's thread.
class Liveness {
public:
    Liveness() : alive_(std::make_shared<bool>(true)) { }
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

protected:
    ~Liveness() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

} // namespace base
