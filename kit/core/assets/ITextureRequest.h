/*
 * Contract for a request that ends in a texture; it also carries the load arguments, so that
 * whoever creates the texture can read format, mip count and linearity from the request.
 */
#pragma once

#include "kit/core/assets/IAssetRequest.h"
#include "kit/core/assets/TextureLoadArgs.h"

#include "base/Delegate.h"

#include <memory>

namespace Tavelund::Assets {

class Texture2D;

class ITextureRequest : public virtual IAssetRequest {
public:
    using Handler = base::Delegate<void(ITextureRequest&)>;

    virtual std::shared_ptr<Texture2D> LoadedTexture() const = 0;
    virtual void SetLoadedTexture(std::shared_ptr<Texture2D> texture) = 0;
    virtual const ITextureLoadArgs& GetTextureLoadArgs() const = 0;
    virtual void AddProgressUpdated(const Handler& handler) = 0;
    virtual void RemoveProgressUpdated(const Handler& handler) = 0;
    virtual void AddFinished(const Handler& handler) = 0;
    virtual void RemoveFinished(const Handler& handler) = 0;
};

} // namespace Tavelund::Assets
