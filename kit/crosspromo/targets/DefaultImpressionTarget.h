/*
 * An impression target that needs no setup: its client is a plain member, so it exists before
 * Initialize is called.
 */
#pragma once

#include "kit/crosspromo/targets/IImpressionTarget.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "platform/net/HttpClient.h"

namespace Tavelund::CrossPromo {

// Pings the promotion's impression link, up to three times.
class DefaultImpressionTarget : public IImpressionTarget {
public:
    static void Describe(Utility::TypeRegistry& registry);

    int Priority() const override { return 0; }
    void Initialize() override { }
    void Deinitialize() override { }
    base::Task<bool> ExecuteImpression(AdUnit unit, DisplayedAdInfo info) override;

private:
    // Built with default settings and shared by the attempts of ExecuteImpression.
    net::HttpClient httpClient_;
};

} // namespace Tavelund::CrossPromo
