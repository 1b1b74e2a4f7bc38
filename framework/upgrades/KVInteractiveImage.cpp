/*
 * Swaps the sprite of the Image on its own object. Initialize must run first, since it looks that
 * Image up; until then, or without an Image, SetInteractive does nothing.
 */
#include "framework/upgrades/KVInteractiveImage.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void KVInteractiveImage::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVInteractiveImage>("KVInteractiveImage")
        .Field("activeSprite", &KVInteractiveImage::activeSprite)
        .Field("inactiveSprite", &KVInteractiveImage::inactiveSprite);
}

void KVInteractiveImage::Initialize()
{
    image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void KVInteractiveImage::SetInteractive(bool interactive)
{
    if (engine::Image* target = image.Get()) target->SetSprite(interactive ? activeSprite : inactiveSprite);
}

} // namespace KV
