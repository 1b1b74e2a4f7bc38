/*
 * Registers the texture request type with AssetRequest as its base, naming neither the template
 * nor the interface between them.
 */
#include "kit/core/assets/TextureRequest.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets {

void TextureRequest::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<TextureRequest>("Tavelund.Assets.TextureRequest", "Tavelund.Assets").Base<AssetRequest>();
}

} // namespace Tavelund::Assets
