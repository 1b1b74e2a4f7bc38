#pragma once

#include "kit/crosspromo/service/AdUnitControllerBase.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Tavelund::CrossPromo {

class WebViewAd;

// Hands out web-view ads of one kind and keeps the live ones by identifier. The main thread
// adds to the map; Java threads read and remove.
class WebViewAdController : public AdUnitControllerBase {
public:
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

    std::shared_ptr<WebViewAd> FindAd(const std::string& adId) const;
    void RemoveAd(const std::string& adId);
    size_t LiveAdCount() const;

protected:
    virtual std::shared_ptr<WebViewAd> CreateAd(
        std::string identifier, const AdData& element, DisplayedAdInfo info) = 0;

    // A new random identifier: 32 lower-case hex digits grouped 8-4-4-4-12.
    static std::string NewIdentifier();

private:
    mutable std::mutex adsLock_;
    std::map<std::string, std::shared_ptr<WebViewAd>> ads_;
};

// The current controller of each kind, used by the static event dispatch.
template<class Controller> class CurrentController {
public:
    static void Set(std::shared_ptr<Controller> controller)
    {
        std::lock_guard lock(mutex_);
        current_ = controller;
        raw_ = controller.get();
    }
    static void Clear(const Controller* controller)
    {
        std::lock_guard lock(mutex_);
        if (raw_ == controller) {
            current_.reset();
            raw_ = nullptr;
        }
    }
    static std::shared_ptr<Controller> Get()
    {
        std::lock_guard lock(mutex_);
        return current_.lock();
    }

private:
    static inline std::mutex mutex_;
    static inline std::weak_ptr<Controller> current_;
    static inline const Controller* raw_ = nullptr;
};

} // namespace Tavelund::CrossPromo
