#include "kit/core/assets/TextureFormat.h"

namespace Tavelund::Assets {

bool IsTextureFormatSupported(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::RG32: return true;
    }
    return false;
}

std::string TextureFormatName(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8: return "Alpha8";
    case TextureFormat::RGB24: return "RGB24";
    case TextureFormat::RGBA32: return "RGBA32";
    case TextureFormat::RG32: return "RG32";
    }
    return std::to_string(static_cast<int>(format));
}

} // namespace Tavelund::Assets
