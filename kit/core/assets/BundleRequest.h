#pragma once

#include "kit/core/assets/IBundleRequest.h"
#include "kit/core/assets/NotifyingAssetRequest.h"

#include <memory>

namespace Tavelund::Assets {

class BundleRequest : public NotifyingAssetRequest<IBundleRequest> {
public:
    std::shared_ptr<AssetBundle> Bundle() const override { return bundle; }
    void SetBundle(std::shared_ptr<AssetBundle> value) override { bundle = std::move(value); }

private:
    std::shared_ptr<AssetBundle> bundle;
};

} // namespace Tavelund::Assets
