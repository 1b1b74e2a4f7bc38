/*
 * Keeps one table of names that also decides which formats count as supported, so a format added
 * to the enum needs an entry here.
 */
#include "kit/core/assets/TextureFormat.h"

#include "base/EnumNames.h"

namespace Tavelund::Assets {

namespace {

constexpr auto kNames = base::MakeEnumNames<TextureFormat>({ { TextureFormat::Alpha8, "Alpha8" },
    { TextureFormat::RGB24, "RGB24" }, { TextureFormat::RGBA32, "RGBA32" }, { TextureFormat::RG32, "RG32" } });

} // namespace

bool IsTextureFormatSupported(TextureFormat format)
{
    return kNames.Name(format).has_value();
}

std::string TextureFormatName(TextureFormat format)
{
    if (auto name = kNames.Name(format)) return std::string(*name);
    // An unlisted value is given as its number: 5 becomes "5".
    return std::to_string(static_cast<int>(format));
}

} // namespace Tavelund::Assets
