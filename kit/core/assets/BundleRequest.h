/*
 * Holds the asset bundle a request yields: SetBundle stores it, and Bundle shares ownership, so a
 * receiver may outlive the request; before the first SetBundle the pointer is null.
 */
#pragma once

#include "kit/core/assets/IBundleRequest.h"
#include "kit/core/assets/NotifyingAssetRequest.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::Assets {

class BundleRequest : public NotifyingAssetRequest<IBundleRequest> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    std::shared_ptr<AssetBundle> Bundle() const override { return bundle; }
    void SetBundle(std::shared_ptr<AssetBundle> value) override { bundle = std::move(value); }

private:
    std::shared_ptr<AssetBundle> bundle;
};

} // namespace Tavelund::Assets
