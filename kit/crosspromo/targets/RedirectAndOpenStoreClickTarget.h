#pragma once

#include "kit/crosspromo/targets/IClickTarget.h"

#include "platform/net/HttpClient.h"

#include <memory>

namespace Tavelund::CrossPromo {

// Follows one 302 of the click link itself and opens store pages in the store app.
class RedirectAndOpenStoreClickTarget : public IClickTarget {
public:
    int Priority() const override { return 80; }
    void Initialize() override;
    void Deinitialize() override { }
    base::Task<bool> ExecuteClick(AdUnit unit, DisplayedAdInfo info) override;

private:
    std::unique_ptr<net::HttpClient> httpClient_;
};

} // namespace Tavelund::CrossPromo
