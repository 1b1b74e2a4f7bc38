#pragma once

#include "kit/core/assets/AssetsResourceVariant.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>
#include <vector>

namespace Tavelund::Assets::Config {

struct AssetsResource {
    static void Describe(Utility::TypeRegistry& registry);

    std::string identifier;
    AssetsResourceVariant defaultVariant;
    std::vector<AssetsResourceVariant> variants;

    bool HasVariants() const { return !variants.empty(); }
    // The variants, or the default variant alone when there are none.
    std::vector<AssetsResourceVariant*> GetVariants();
    // Without variants the default one; else the first of the resource's own variants named in
    // defaultVariants. Throws an argument error when none is.
    AssetsResourceVariant& GetVariant(const std::vector<std::string>& defaultVariants);
    AssetsResourceVariant& GetVariant(const std::string& variantName);

    static void DescribeJson(Serialization::Json::Fields<AssetsResource>& fields)
    {
        fields.Add("identifier", &AssetsResource::identifier);
        fields.Add("defaultVariant", &AssetsResource::defaultVariant);
        fields.Add("variants", &AssetsResource::variants);
    }
};

} // namespace Tavelund::Assets::Config
