/*
 * Start looks for a Camera on its own object and switches on its depth mode; without one it logs
 * an error and changes nothing.
 */
#include "framework/camera/DepthTexture.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void DepthTexture::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<DepthTexture>("DepthTexture");
}

void DepthTexture::Start()
{
    cam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (!cam) {
        engine::Console::Error("DepthTexture: the object has no Camera", this);
        return;
    }
    cam->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

} // namespace KV
