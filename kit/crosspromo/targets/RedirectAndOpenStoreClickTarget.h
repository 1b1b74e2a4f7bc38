#pragma once

#include "kit/crosspromo/targets/IClickTarget.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace Tavelund::CrossPromo {

// Follows one 302 of the click link itself and opens store pages in the store app.
class RedirectAndOpenStoreClickTarget : public IClickTarget {
public:
    static void Describe(Utility::TypeRegistry& registry);

    int Priority() const override { return 80; }
    void Initialize() override;
    void Deinitialize() override { }
    base::Task<bool> ExecuteClick(AdUnit unit, DisplayedAdInfo info) override;

private:
    std::unique_ptr<net::HttpClient> httpClient_;
};

} // namespace Tavelund::CrossPromo
