#pragma once

#include "kit/crosspromo/targets/IClickTarget.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace Tavelund::CrossPromo {

// Opens the click link, or pings it and opens the alternative link.
class DefaultClickTarget : public IClickTarget {
public:
    static void Describe(Utility::TypeRegistry& registry);

    int Priority() const override { return -1000; }
    void Initialize() override;
    void Deinitialize() override { }
    base::Task<bool> ExecuteClick(AdUnit unit, DisplayedAdInfo info) override;

private:
    std::unique_ptr<net::HttpClient> httpClient_;
};

} // namespace Tavelund::CrossPromo
