#pragma once

#include "kit/core/assets/TextureFormat.h"
#include "platform/engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Tavelund::Assets {

// A texture made from image file bytes. Nothing is decoded headless: the size is read from a
// PNG or JPEG header, and other data leave the texture as created.
class Texture2D : public engine::Texture {
public:
    Texture2D(int width, int height, TextureFormat format, int mipCount, bool linear);

    TextureFormat Format() const { return format; }
    int MipCount() const { return mipCount; }
    bool Linear() const { return linear; }
    const std::vector<uint8_t>& ImageData() const { return imageData; }

    // Keeps the bytes; true when they were a PNG or JPEG image whose size could be read.
    bool LoadImage(const std::vector<uint8_t>& data);

private:
    TextureFormat format;
    int mipCount;
    bool linear;
    std::vector<uint8_t> imageData;
};

} // namespace Tavelund::Assets
