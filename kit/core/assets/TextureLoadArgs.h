/*
 * Describes how a texture is to be created: format, mip count and whether it is linear. Consumers
 * read it through the interface; the concrete class takes the values at construction and supplies
 * defaults.
 */
#pragma once

#include "kit/core/assets/TextureFormat.h"

namespace Tavelund::Assets {

class ITextureLoadArgs {
public:
    virtual ~ITextureLoadArgs() = default;
    virtual TextureFormat Format() const = 0;
    virtual int MipCount() const = 0;
    virtual bool Linear() const = 0;
};

class TextureLoadArgs : public ITextureLoadArgs {
public:
    // The engine's value for a full mip chain.
    static constexpr int FullMipChain = -1;

    TextureLoadArgs() = default;
    // Explicit, so a bare format does not turn into load arguments by itself and pick an overload
    // unseen.
    explicit TextureLoadArgs(TextureFormat format) : format(format) { }
    TextureLoadArgs(TextureFormat format, int mipCount, bool linear)
        : format(format), mipCount(mipCount), linear(linear)
    {
    }

    TextureFormat Format() const override { return format; }
    int MipCount() const override { return mipCount; }
    bool Linear() const override { return linear; }

private:
    TextureFormat format = TextureFormat::RG32;
    int mipCount = FullMipChain;
    bool linear = false;
};

} // namespace Tavelund::Assets
