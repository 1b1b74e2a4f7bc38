/*
 * Reads an image's pixel size straight from its header bytes, trying PNG first and JPEG second.
 * LoadImage stores the bytes and the size only after a positive size was found, so a failed call
 * changes nothing.
 */
#include "kit/core/assets/Texture2D.h"

#include <optional>
#include <utility>

namespace Tavelund::Assets {

namespace {

using Size = std::pair<int, int>;

uint32_t BigEndian(const std::vector<uint8_t>& data, size_t at, size_t bytes)
{
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value = value << 8 | data[at + i];
    return value;
}

std::optional<Size> PngSize(const std::vector<uint8_t>& data)
{
    static constexpr uint8_t Signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    // 24 bytes cover the 8-byte signature, the chunk's length and type, and the two 4-byte
    // dimensions read below.
    if (data.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), data.begin())) return std::nullopt;
    if (BigEndian(data, 12, 4) != 0x49484452) // IHDR
        return std::nullopt;
    return Size { static_cast<int>(BigEndian(data, 16, 4)), static_cast<int>(BigEndian(data, 20, 4)) };
}

// Walks the segments up to the first start-of-frame marker.
std::optional<Size> JpegSize(const std::vector<uint8_t>& data)
{
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    // Nine bytes reach from the marker to the end of the width: 2 marker, 2 length, 1 precision, 2
    // height, 2 width.
    for (size_t at = 2; at + 9 <= data.size();) {
        if (data[at] != 0xFF) return std::nullopt;
        const uint8_t marker = data[at + 1];
        const size_t length = BigEndian(data, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            return Size { static_cast<int>(BigEndian(data, at + 7, 2)), static_cast<int>(BigEndian(data, at + 5, 2)) };
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker: at 2 with length 16, the next
        // marker is at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, int mipCount, bool linear)
    : format(format), mipCount(mipCount), linear(linear)
{
    SetSize(width, height);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data)
{
    auto size = PngSize(data);
    if (!size) size = JpegSize(data);
    // A PNG dimension of 0x80000000 or more turns negative in the cast to int and is refused here,
    // as is zero.
    if (!size || size->first <= 0 || size->second <= 0) return false;
    imageData = data;
    SetSize(size->first, size->second);
    return true;
}

} // namespace Tavelund::Assets
