#pragma once

#include "kit/privacy/screens/ConsentRequest.h"

#include <functional>
#include <memory>

namespace Tavelund::Privacy {

// The platform's consent screen. The view uses the first concrete registered type derived
// from this one.
class ConsentScreenNativeProxyWrapper {
public:
    // Called on the main thread with the screen's answer; null when the answer could not be read.
    using Callback = std::function<void(std::shared_ptr<Serialization::ConsentResponse>)>;

    virtual ~ConsentScreenNativeProxyWrapper() = default;
    virtual void RequestDisplay(const Serialization::ConsentRequest& request, Callback callback) = 0;
};

} // namespace Tavelund::Privacy
