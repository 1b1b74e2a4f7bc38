#pragma once

#include <string>

namespace Tavelund::Assets {

// The texture formats this build knows, by the engine's numbering.
enum class TextureFormat : int {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    RG32 = 72,
};

bool IsTextureFormatSupported(TextureFormat format);
std::string TextureFormatName(TextureFormat format);

} // namespace Tavelund::Assets
