/*
 * Contract for a request that ends in an asset bundle: whoever loads it stores the bundle with
 * SetBundle, and listeners learn of progress and the end through handlers.
 */
#pragma once

#include "kit/core/assets/IAssetRequest.h"

#include "base/Delegate.h"

#include <memory>

namespace Tavelund::Assets {

class AssetBundle;

class IBundleRequest : public virtual IAssetRequest {
public:
    using Handler = base::Delegate<void(IBundleRequest&)>;

    virtual std::shared_ptr<AssetBundle> Bundle() const = 0;
    virtual void SetBundle(std::shared_ptr<AssetBundle> bundle) = 0;
    virtual void AddProgressUpdated(const Handler& handler) = 0;
    virtual void RemoveProgressUpdated(const Handler& handler) = 0;
    virtual void AddFinished(const Handler& handler) = 0;
    virtual void RemoveFinished(const Handler& handler) = 0;
};

} // namespace Tavelund::Assets
