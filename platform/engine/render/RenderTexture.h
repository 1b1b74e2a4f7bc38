#pragma once

#include "platform/engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Default = 7 };
enum class ColorSpace { Default = 0, Linear = 1, sRGB = 2 };

// A texture that cameras and video players draw into. Temporary ones come from a per-engine
// pool and go back to it when released; the pool frees them with the engine.
class RenderTexture final : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::ARGB32,
        ColorSpace colorSpace = ColorSpace::Default);

    int DepthBits() const { return depthBits_; }
    RenderTextureFormat Format() const { return format_; }
    ColorSpace GetColorSpace() const { return colorSpace_; }

    // A pooled texture with these settings; a released one that matches is reused.
    static RenderTexture& GetTemporary(int width, int height, int depthBits = 0,
        RenderTextureFormat format = RenderTextureFormat::ARGB32, ColorSpace colorSpace = ColorSpace::Default);
    // Ignored for a texture the pool did not hand out or that is already released.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporary textures handed out and not yet released.
    static int TemporaryInUse();

private:
    int depthBits_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    ColorSpace colorSpace_ = ColorSpace::Default;
};

} // namespace engine
