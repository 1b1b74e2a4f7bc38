#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace sdk {

// The one stand-in of an SDK that the kit reaches, made on first use. Installing a fresh one
// first waits for the old one's worker callbacks, so none of them arrives after the swap.
template<class Sdk> class SdkAgent {
public:
    static Sdk& Get()
    {
        std::lock_guard lock(mutex_);
        if (!agent_) agent_ = std::make_shared<Sdk>();
        return *agent_;
    }

    static std::shared_ptr<Sdk> Install(std::shared_ptr<Sdk> made)
    {
        std::shared_ptr<Sdk> old;
        {
            std::lock_guard lock(mutex_);
            old = std::exchange(agent_, made);
        }
        if (old) old->dispatcher.Join();
        return made;
    }

private:
    static inline std::mutex mutex_;
    static inline std::shared_ptr<Sdk> agent_;
};

} // namespace sdk
