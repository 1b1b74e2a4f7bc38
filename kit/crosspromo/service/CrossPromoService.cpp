/*
 * Runs the cross-promotion service: reads its config, creates the waterfall source named there,
 * connects the four unit controllers and hands out ads. The source is started last, because it can
 * reach the controllers through the lookup it is given. Ad requests go to the unit's controller,
 * while impressions and clicks walk a list of targets from the highest priority down until one
 * accepts. Controllers and lookup hold the service weakly through weak_from_this, so it has to be
 * owned by a shared_ptr before Initialize runs.
 */
#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/reflection/TypeRegistry.h"
#include "kit/crosspromo/ads/Banner.h"
#include "kit/crosspromo/ads/BannerController.h"
#include "kit/crosspromo/ads/Interstitial.h"
#include "kit/crosspromo/ads/InterstitialController.h"
#include "kit/crosspromo/ads/Rewarded.h"
#include "kit/crosspromo/ads/RewardedController.h"
#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/LocalAdFilter.h"
#include "kit/crosspromo/square/EmbeddedSquare.h"
#include "kit/crosspromo/square/EmbeddedSquareController.h"

#include "kit/core/assets/IAssetsService.h"
#include "kit/core/container/Core.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/threads/ResumeOnMainThread.h"

#include "platform/engine/loop/Trace.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tavelund::CrossPromo {

using Logging::Log;
using Utility::ReflectionUtility;

namespace {

// Guards the pointer below, which Running reads and the start and stop write.
std::mutex runningMutex;
// Weak, so this global does not keep the service alive; once the service is destroyed it reads as
// null, even if Deinitialize never ran.
std::weak_ptr<CrossPromoService> running;

const CrossPromoConfigNode& Defaults()
{
    // Built on first use and kept until the program ends, so references into it stay valid after
    // the call.
    static const CrossPromoConfigNode defaults;
    return defaults;
}

std::string ErrorText(const std::exception_ptr& error)
{
    // Rethrowing is how the content of an exception_ptr is reached; anything not derived from
    // std::exception has no text to give.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

// Temporary downloads through the kit's assets service, on the main thread.
void DownloadThroughAssets(
    const std::string& url, AssetsDownloadManager::Succeeded succeeded, AssetsDownloadManager::Failed failed)
{
    auto assets = Core::Assets();
    if (!assets) assets = Core::GetService<Assets::IAssetsService>();
    if (!assets) {
        Log::ErrorFormat("[CP] No assets service to download {0}", url);
        // Reported through the callback as well as the log, so the download manager learns that
        // this download has ended.
        return failed(url);
    }
    assets->DownloadTemporaryResource(
        url, 1, {},
        [succeeded](const std::shared_ptr<Assets::IAssetFileDownloadRequest>& request) {
            succeeded(request->FileUrl(), request->DestinationPath());
        },
        [failed, url](const std::shared_ptr<Assets::IAssetFileDownloadRequest>& request) {
            // The request can be null here, in which case the URL captured at the start identifies
            // the failed download.
            failed(request ? request->FileUrl() : url);
        });
}

} // namespace

CrossPromoService::CrossPromoService()
    : embeddedSquareController_(std::make_shared<EmbeddedSquareController>()),
      interstitialController_(std::make_shared<InterstitialController>()),
      bannerController_(std::make_shared<BannerController>()),
      rewardedController_(std::make_shared<RewardedController>()),
      adFilter_(std::make_shared<LocalAdFilter>()),
      assetsDownloadManager_(std::make_shared<AssetsDownloadManager>())
{
    // Set in the constructor, so the manager has its downloader before a controller or queue can
    // ask for one.
    assetsDownloadManager_->SetDownloader(&DownloadThroughAssets);
}

CrossPromoService::~CrossPromoService() = default;

std::shared_ptr<CrossPromoService> CrossPromoService::Running()
{
    std::lock_guard lock(runningMutex);
    return running.lock();
}

template<class Target> std::vector<std::shared_ptr<Target>> CrossPromoService::CreateTargets()
{
    std::vector<std::shared_ptr<Target>> targets;
    for (const auto* type : ReflectionUtility::GetInheritingTypes(ReflectionUtility::TypeOf<Target>())) {
        auto target = ReflectionUtility::CreateInstance<Target>(type);
        // A type that yields no instance is left out, and the remaining ones still form the chain.
        if (!target) continue;
        targets.push_back(target);
        // Initialization runs in the order reflection lists the types and before the sort, so
        // Priority is read from targets that are already initialized.
        target->Initialize();
    }
    // Highest first: priorities 0, 10 and 5 end up as 10, 5, 0. The order among equal priorities
    // is not defined, since std::sort is not stable.
    std::sort(
        targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    return targets;
}

void CrossPromoService::Initialize()
{
    configNode_ = Core::Config()->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::ConfigKey);
    // Applied before the source starts, so that downloads set off by the first waterfall already
    // obey the limit.
    assetsDownloadManager_->SetMaximumActiveDownloads(configNode_->maximumConcurrentDownloads);
    // This return and the next leave isInitialized_ false and no service published, but the config
    // node stays held and keeps answering GetAdUnitConfiguration.
    if (configNode_->waterfallsSource.empty()) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
        return;
    }
    auto source = ReflectionUtility::CreateInstance(configNode_->waterfallsSource).As<IWaterfallsSource>();
    if (!source) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source instance type is not assignable "
                   "to IWaterfallsSource!");
        return;
    }
    waterfallsSource_ = source;
    // From here on Deinitialize performs the full teardown instead of returning early.
    isInitialized_ = true;
    {
        std::lock_guard lock(runningMutex);
        running = weak_from_this();
    }

    impressionTargets_ = CreateTargets<IImpressionTarget>();
    clickTargets_ = CreateTargets<IClickTarget>();
    adFilter_->Initialize();
    for (const auto& controller :
        { embeddedSquareController_, bannerController_, interstitialController_, rewardedController_ }) {
        // The cast is unchecked, so a controller created in the constructor must derive from
        // AdUnitControllerBase. The service is set first because Initialize may rely on it.
        std::static_pointer_cast<AdUnitControllerBase>(controller)->SetService(weak_from_this());
        controller->Initialize();
    }
    // The source is owned by this service and may store the lookup, so a shared pointer in the
    // capture would form a cycle and neither would be freed. Once the service is gone the lookup
    // returns null.
    std::weak_ptr<CrossPromoService> weak = weak_from_this();
    waterfallsSource_->Initialize([weak](AdUnit unit) -> std::shared_ptr<IAdUnitController> {
        auto self = weak.lock();
        return self ? self->GetAdUnitController(unit) : nullptr;
    });
}

void CrossPromoService::Deinitialize()
{
    // The source stops first, ahead of the controllers it feeds. It is null if no start got as far
    // as creating one.
    if (waterfallsSource_) waterfallsSource_->Deinitialize();
    if (!isInitialized_) return;
    for (const auto& target : impressionTargets_)
        target->Deinitialize();
    impressionTargets_.clear();
    for (const auto& target : clickTargets_)
        target->Deinitialize();
    clickTargets_.clear();
    for (const auto& controller :
        { embeddedSquareController_, bannerController_, interstitialController_, rewardedController_ })
        controller->Deinitialize();
    adFilter_->Deinitialize();
    assetsDownloadManager_->StopAllDownloads();
    // Later calls to GetAdUnitConfiguration answer from the defaults, and references handed out
    // earlier into this node are no longer valid unless something else holds it.
    configNode_.reset();
    isInitialized_ = false;
    std::lock_guard lock(runningMutex);
    // Cleared only if it still points here: if a second service started before this one stops, the
    // pointer names the second and must stay.
    if (running.lock().get() == this) running.reset();
}

bool CrossPromoService::IsAdAvailable(AdUnit unit)
{
    return IsAdAvailable(unit, GetAdUnitConfiguration(unit).defaultPlacementIdentifier);
}

bool CrossPromoService::IsAdAvailable(AdUnit unit, const std::string& placement)
{
    // An empty placement simply means no ad and is answered before the unit is checked; with a
    // placement given, a unit outside the enum throws from GetAdUnitController.
    if (placement.empty()) return false;
    auto controller = GetAdUnitController(unit);
    return controller && controller->IsAdAvailableForPlacement(placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit unit)
{
    return GetAd(unit, GetAdUnitConfiguration(unit).defaultPlacementIdentifier);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit unit, const std::string& placement)
{
    auto controller = GetAdUnitController(unit);
    auto ad = controller ? controller->GetAdForPlacement(placement) : nullptr;
    // Emitted for misses too, with ready set to false, so unanswered requests also show in the
    // trace.
    engine::Trace::Emit(
        "crosspromo.ad", { { "unit", ToString(unit) }, { "placement", placement }, { "ready", ad != nullptr } });
    return ad;
}

AdUnit CrossPromoService::ConvertTypeToAdUnit(const std::type_info& adClass)
{
    // typeid compares exact classes, so a class derived from Banner is not accepted as a Banner
    // and ends in the throw.
    if (adClass == typeid(Banner)) return AdUnit::Banner;
    if (adClass == typeid(EmbeddedSquare)) return AdUnit::EmbeddedSquare;
    if (adClass == typeid(Interstitial)) return AdUnit::Interstitial;
    if (adClass == typeid(Rewarded)) return AdUnit::Rewarded;
    throw std::invalid_argument(Logging::Format("Unsupported ad type: {0}", adClass.name()));
}

void CrossPromoService::ValidateUnit(AdUnit unit) const
{
    // Accepts 0 to 3; -1 and 4 throw. The upper bound is tied to the enum, so a new unit numbered
    // 4 would be rejected until it is raised.
    if (static_cast<int32_t>(unit) < 0 || static_cast<int32_t>(unit) > 3)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'adUnit')");
}

std::shared_ptr<IAdUnitController> CrossPromoService::GetAdUnitController(AdUnit unit) const
{
    ValidateUnit(unit);
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        return embeddedSquareController_;
    case AdUnit::Banner:
        return bannerController_;
    case AdUnit::Interstitial:
        return interstitialController_;
    case AdUnit::Rewarded:
        return rewardedController_;
    }
    // Not reached for a validated unit, since the four cases cover 0 to 3.
    return nullptr;
}

const AdUnitConfiguration& CrossPromoService::GetAdUnitConfiguration(AdUnit unit) const
{
    ValidateUnit(unit);
    // The result refers into the node or the static defaults and is not a copy, so callers should
    // read it at once and not store it across a stop.
    const CrossPromoConfigNode& node = configNode_ ? *configNode_ : Defaults();
    switch (unit) {
    case AdUnit::EmbeddedSquare:
        return node.embeddedSquareConfiguration;
    case AdUnit::Banner:
        return node.bannerConfiguration;
    case AdUnit::Interstitial:
        return node.interstitialConfiguration;
    // Shares the return at the end, which gives the function a result on every path.
    case AdUnit::Rewarded:
        break;
    }
    return node.rewardedConfiguration;
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args)
{
    return adFilter_ && adFilter_->CanShowAd(args);
}

void CrossPromoService::ExecuteImpression(AdUnit unit, const DisplayedAdInfo& info)
{
    // The returned task is dropped, so nobody waits for the chain or sees its result. It takes
    // info by value and therefore owns its copy after the caller's reference is gone.
    RunImpressionChain(unit, info);
}

base::Task<> CrossPromoService::RunImpressionChain(AdUnit unit, DisplayedAdInfo info)
{
    // Keeps the service alive while the coroutine is suspended, since it goes on using members
    // afterwards. Locking the weak pointer gives null where shared_from_this would throw.
    auto keep = weak_from_this().lock();
    try {
        // Comes before the targets, so the rotation moves on even if they all decline or fail. A
        // unit outside the enum throws here and is logged by the outer handler, with no target
        // asked.
        GetAdUnitController(unit)->AdvanceQueue(info.placementIdentifier);
        engine::Trace::Emit("crosspromo.impression",
            { { "unit", ToString(unit) }, { "placement", info.placementIdentifier }, { "app", info.promotedAppId } });
        // Copied because Deinitialize clears the member, which could happen while this chain is
        // suspended inside a target; the copy also keeps the targets alive.
        const auto targets = impressionTargets_;
        for (const auto& target : targets) {
            std::exception_ptr failure;
            try {
                // True means the target took the impression and ends the chain. If the first
                // returns false, the second throws and the third returns true, the log gets one
                // warning for the second and a fourth is not asked.
                if (co_await target->ExecuteImpression(unit, info)) co_return;
            } catch (...) {
                failure = std::current_exception();
            }
            // A failing target costs only its own turn; the loop goes on with the next one.
            if (failure) Log::WarningFormat("[cp] Error when processing impression.\n{0}", ErrorText(failure));
        }
        // Reached when no target returned true, which includes an empty list.
        Log::Warning("[cp] Could not find suitable target for impression!");
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", error.what());
    }
    // The targets' HTTP workers resumed this chain; the service may only go away on the main thread.
    co_await Utility::ResumeOnMainThread {};
}

base::Task<> CrossPromoService::ExecuteClickAsync(AdUnit unit, DisplayedAdInfo info)
{
    // Holds the service through the suspensions, as in the impression chain.
    auto keep = weak_from_this().lock();
    try {
        // Unlike an impression, a click does not advance the placement's queue; it only reports
        // and looks for a target.
        engine::Trace::Emit("crosspromo.click", { { "unit", ToString(unit) }, { "app", info.promotedAppId } });
        // A copy again, so a stop during a suspended click does not empty the list being walked.
        const auto targets = clickTargets_;
        for (const auto& target : targets) {
            std::exception_ptr failure;
            try {
                // The first target to return true ends the chain, so lower priorities act only
                // when the higher ones decline or throw.
                if (co_await target->ExecuteClick(unit, info)) co_return;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) Log::WarningFormat("[cp] Error when processing click.\n{0}", ErrorText(failure));
        }
        Log::Warning("[cp] Could not find suitable target for invoking click!");
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing click.\n {0}.", error.what());
    }
    // Brings the coroutine back to the main thread before it lets go of its hold on the service,
    // which may be the last one.
    co_await Utility::ResumeOnMainThread {};
}

void CrossPromoService::Describe(Utility::TypeRegistry& registry)
{
    // Dependencies are given by registered name, not by type, so renaming one of those services
    // has to be repeated here. The assets service is listed as required because
    // DownloadThroughAssets fetches the creatives through it.
    registry.Register<CrossPromoService>("Tavelund.CrossPromo.CrossPromoService", "Tavelund.CrossPromo")
        .Base<ICoreService>()
        .Attribute(Initialization::InitializeAfterServicesAttribute { { "Tavelund.Privacy.IConsentService",
            "Tavelund.AdvertisingId.IAdvertisingIdService", "Tavelund.Metadata.IApplicationMetadataService" } })
        .Attribute(Initialization::RequiredServicesAttribute { { "Tavelund.Assets.IAssetsService" } });
}

} // namespace Tavelund::CrossPromo
