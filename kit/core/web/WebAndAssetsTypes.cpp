/*
 * Fills a type registry with the assets service, its configuration records and its request types.
 * One guarded function runs the Describe calls in turn, after the container's own types have been
 * registered.
 */
#include "kit/core/web/WebAndAssetsTypes.h"

#include "kit/core/assets/AssetsConfigNode.h"
#include "kit/core/assets/AssetsService.h"
#include "kit/core/assets/BundleRequest.h"
#include "kit/core/assets/TextureRequest.h"
#include "kit/core/container/CoreServiceTypes.h"

namespace Tavelund {

void RegisterWebAndAssetsTypes(Utility::TypeRegistry& registry)
{
    // The assets interface stands for the whole group: once it is found, a repeated call leaves
    // before describing anything.
    if (registry.Find<Assets::IAssetsService>()) return;
    RegisterCoreServiceTypes(registry);
    Assets::IAssetsService::Describe(registry);
    Assets::AssetsService::Describe(registry);
    Assets::AssetRequest::Describe(registry);
    Assets::TextureRequest::Describe(registry);
    Assets::BundleRequest::Describe(registry);
    Assets::Config::AssetsConfigNode::Describe(registry);
    Assets::Config::AssetsResource::Describe(registry);
    Assets::Config::AssetsResourceVariant::Describe(registry);
    Assets::Config::AssetsServerConfig::Describe(registry);
}

} // namespace Tavelund
