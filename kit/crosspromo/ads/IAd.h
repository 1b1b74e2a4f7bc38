#pragma once

#include "base/ThreadSafeEvent.h"

namespace Tavelund::CrossPromo {

// A house ad handed out by CrossPromoService::GetAd; it belongs to the caller until Destroy.
// Handlers may be added and removed from any thread; events may be raised on the thread that
// delivers the Java side's answer.
class IAd {
public:
    using Event = base::ThreadSafeEvent<>;

    virtual ~IAd() = default;

    virtual Event& Shown() = 0;
    virtual Event& Hidden() = 0;
    virtual Event& ShowFailed() = 0;
    virtual Event& Clicked() = 0;

    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;
};

} // namespace Tavelund::CrossPromo
