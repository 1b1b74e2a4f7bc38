/*
 * Pairs the arguments of a texture load with its result; progress and finish events come from the
 * notifying base.
 */
#pragma once

#include "kit/core/assets/ITextureRequest.h"
#include "kit/core/assets/NotifyingAssetRequest.h"
#include "kit/core/assets/TextureLoadArgs.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>

namespace Tavelund::Assets {

class TextureRequest : public NotifyingAssetRequest<ITextureRequest> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    TextureRequest() = default;
    // The arguments are copied in and have no setter, so they stay as they were at creation.
    explicit TextureRequest(TextureLoadArgs args) : loadArgs(args) { }

    // Null until SetLoadedTexture has been called.
    std::shared_ptr<Texture2D> LoadedTexture() const override { return texture; }
    void SetLoadedTexture(std::shared_ptr<Texture2D> value) override { texture = std::move(value); }
    const ITextureLoadArgs& GetTextureLoadArgs() const override { return loadArgs; }

private:
    TextureLoadArgs loadArgs;
    std::shared_ptr<Texture2D> texture;
};

} // namespace Tavelund::Assets
