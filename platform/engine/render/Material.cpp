#include "platform/engine/render/Material.h"

namespace engine {

void Material::OnLoaded()
{
    for (const MaterialFloat& entry : floats_)
        SetFloat(entry.name, entry.value);
    for (const MaterialVector& entry : colors_)
        SetColor(entry.name, entry.value);
    for (const MaterialVector& entry : vectors_)
        SetVector(entry.name, entry.value);
    for (const MaterialTexture& entry : textures_)
        SetTexture(entry.name, entry.texture.Get());
}

} // namespace engine
