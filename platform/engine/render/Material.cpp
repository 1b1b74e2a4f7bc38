/*
 * Turns the values listed in a material's data into live shader values and describes that data to
 * the registry. The lists are only a starting point: later sets on the material do not write back
 * to them.
 */
#include "platform/engine/render/Material.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void Material::OnLoaded()
{
    // Entries are applied in listed order. Colours and vectors share a record type but go through
    // different setters, so the list an entry stands in decides its kind.
    for (const MaterialFloat& entry : floats_)
        SetFloat(entry.name, entry.value);
    for (const MaterialVector& entry : colors_)
        SetColor(entry.name, entry.value);
    for (const MaterialVector& entry : vectors_)
        SetVector(entry.name, entry.value);
    for (const MaterialTexture& entry : textures_)
        SetTexture(entry.name, entry.texture.Get());
}

void MaterialFloat::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
}

void MaterialVector::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<MaterialVector>("MaterialVector")
        .Field("name", &MaterialVector::name)
        .Field("value", &MaterialVector::value);
}

void MaterialTexture::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<MaterialTexture>("MaterialTexture")
        .Field("name", &MaterialTexture::name)
        .Field("texture", &MaterialTexture::texture);
}

void Material::Describe(ComponentRegistry& registry)
{
    // The live properties are not a field, so only the starting lists belong to the data.
    registry.AddAsset<Material>("Material")
        .Field("shader", &Material::shader_)
        .Field("floats", &Material::floats_)
        .Field("colors", &Material::colors_)
        .Field("vectors", &Material::vectors_)
        .Field("textures", &Material::textures_);
}

} // namespace engine
