/*
 * Lends out render textures from a per-engine pool. A request takes the first free entry whose
 * settings all match, or else adds a new one; a release only clears the entry's flag. The pool
 * therefore grows to the largest number in use at once for each combination of settings.
 */
#include "platform/engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/loop/PerEngine.h"

namespace engine {

namespace {

struct TemporaryPool {
    struct Entry {
        // Held by pointer so that references already handed out stay valid when the vector
        // reallocates.
        std::unique_ptr<RenderTexture> texture;
        bool inUse;
    };
    std::vector<Entry> entries;
};

TemporaryPool& Pool()
{
    return PerEngine<TemporaryPool>::Get();
}

bool Matches(const RenderTexture& texture, int width, int height, int depthBits, RenderTextureFormat format,
    ColorSpace colorSpace)
{
    return texture.Width() == width && texture.Height() == height && texture.DepthBits() == depthBits &&
        texture.Format() == format && texture.GetColorSpace() == colorSpace;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format, ColorSpace colorSpace)
    : depthBits_(depthBits), format_(format), colorSpace_(colorSpace)
{
    SetSize(width, height);
}

RenderTexture& RenderTexture::GetTemporary(
    int width, int height, int depthBits, RenderTextureFormat format, ColorSpace colorSpace)
{
    for (auto& entry : Pool().entries)
        if (!entry.inUse && Matches(*entry.texture, width, height, depthBits, format, colorSpace)) {
            // Only the flag changes: the texture keeps its name and whatever else its last user
            // left on it.
            entry.inUse = true;
            return *entry.texture;
        }
    auto& entry = Pool().entries.emplace_back(
        TemporaryPool::Entry { std::make_unique<RenderTexture>(width, height, depthBits, format, colorSpace), true });
    // The size already includes the new entry, so the first name is "TempBuffer 1".
    entry.texture->SetName("TempBuffer " + std::to_string(Pool().entries.size()));
    return *entry.texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture)
{
    // Compares addresses without reading through the pointer, so null matches no entry.
    for (auto& entry : Pool().entries)
        if (entry.texture.get() == texture) entry.inUse = false;
}

int RenderTexture::TemporaryInUse()
{
    const auto& entries = Pool().entries;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.inUse; }));
}

} // namespace engine
