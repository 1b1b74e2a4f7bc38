/*
 * Picks the variant of a resource to work on: a named one, the first that matches the defaults, or
 * defaultVariant when none are listed. The results refer into the resource itself, so they hold
 * only while it lives and its variants vector is not changed.
 */
#include "kit/core/assets/AssetsResource.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"
#include <algorithm>
#include <stdexcept>

namespace Tavelund::Assets::Config {

std::vector<AssetsResourceVariant*> AssetsResource::GetVariants()
{
    std::vector<AssetsResourceVariant*> all;
    // A single listed variant is enough to leave defaultVariant out.
    if (variants.empty()) all.push_back(&defaultVariant);
    for (auto& variant : variants)
        all.push_back(&variant);
    return all;
}

AssetsResourceVariant& AssetsResource::GetVariant(const std::vector<std::string>& defaultVariants)
{
    if (!HasVariants()) return defaultVariant;
    for (auto& variant : variants) {
        // The resource's order decides, not that of the defaults: variants hd, sd with defaults
        // sd, hd give hd.
        if (std::find(defaultVariants.begin(), defaultVariants.end(), variant.identifier) != defaultVariants.end())
            return variant;
    }
    throw std::invalid_argument("Resource with identifier \"" + identifier +
        "\" contains at least one variant. None from default variants were found. Use GetVariant with variantName "
        "instead.");
}

AssetsResourceVariant& AssetsResource::GetVariant(const std::string& variantName)
{
    // defaultVariant is not searched, so a resource without variants throws here whatever the
    // name.
    for (auto& variant : variants) {
        if (variant.identifier == variantName) return variant;
    }
    throw std::invalid_argument(
        "Variant with identifier \"" + variantName + "\" does not exist in \"" + identifier + "\" resource.");
}

void AssetsResource::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetsResource>("Tavelund.Assets.Config.AssetsResource", "Tavelund.Assets")
        .Attribute(Serialization::Json::JsonRecordOf<AssetsResource>());
}

} // namespace Tavelund::Assets::Config
