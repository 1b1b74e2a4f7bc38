/*
 * Runs the start-up sequence of the managers and hands them out afterwards. Initialize walks a
 * fixed order and tolerates a manager that is not wired, logging the skipped step, whereas the
 * accessors throw for the same gap when the manager is asked for. The event bus is different: the
 * hub owns it and creates it during Initialize. The game manager is different too, as it is set
 * from outside when a game scene has loaded.
 */
#include "framework/boot/MainManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>
#include <string>

#include "framework/ads/PelloraAdsManager.h"
#include "framework/analytics/SDKManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/DataBase.h"
#include "framework/boot/GameManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "framework/level/LevelManager.h"
#include "framework/loading/AssetManager.h"
#include "framework/pools/PoolingManager.h"
#include "framework/rate/AndroidRatePanel.h"
#include "framework/remote/RemoteConfigManager.h"
#include "framework/shop/ShopManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Time.h"

namespace KV {
namespace {

// Turns an empty reference into an exception that names the field, so a wiring mistake shows at
// the accessor instead of as a null dereference in the caller.
template<class T> T& Required(const engine::Ref<T>& reference, std::string_view field)
{
    if (T* target = reference.Get()) return *target;
    throw std::logic_error("MainManager: '" + std::string(field) + "' is not set");
}

// Logged as information, not as an error: a hub with some managers left out is a supported setup.
void SkipStep(std::string_view field)
{
    engine::Console::Info("MainManager: '" + std::string(field) + "' is not wired; its start-up step is skipped");
}

// Takes the start method as a member pointer because the managers' methods differ in name, such as
// Initialize and StartFetching. A null reference leads to the log line and the sequence goes on
// with the next step.
template<class T> void StartStep(const engine::Ref<T>& manager, std::string_view field, void (T::*initialize)())
{
    if (T* target = manager.Get())
        (target->*initialize)();
    else
        SkipStep(field);
}

} // namespace

void MainManager::Awake()
{
    engine::Time().SetTargetFrameRate(60);
    engine::Time().SetVSyncCount(0);
}

void MainManager::Initialize()
{
    // A run's highest upgrade price starts afresh with the run, not with the process.
    DataBase::MaxIncCost = 0.0f;
    // Runs before the bus exists, so on the first start the asset manager's Initialize cannot use
    // EventManager(), which would throw.
    StartStep(assetManager, "assetManager", &KV::AssetManager::Initialize);
    // Created ahead of the remaining steps so that those managers can register listeners while
    // they start. Running Initialize again destroys the old bus, so a reference obtained from
    // EventManager() must not be kept across it.
    eventManager_ = std::make_unique<Managers::Events::EventManager>();
    eventManager_->Initialize();
    StartStep(currencyManager, "currencyManager", &ICurrencyStore::Initialize);
    StartStep(settingsManager, "settingsManager", &KV::SettingsManager::Initialize);
    StartStep(pelloraAdsManager, "pelloraAdsManager", &KV::PelloraAdsManager::Initialize);
    StartStep(sdkManager, "sdkManager", &KV::SDKManager::Initialize);
    StartStep(remoteConfigManager, "remoteConfigManager", &KV::RemoteConfigManager::StartFetching);
    StartStep(audioManager, "audioManager", &KV::AudioManager::Initialize);
    StartStep(shopManager, "shopManager", &KV::ShopManager::Initialize);
    StartStep(poolingManager, "poolingManager", &KV::PoolingManager::Initialize);
    // Comes after the currency, settings, audio, shop and pooling steps, so those managers have
    // had their start call when the level manager gets its own. Moving it up would take that
    // guarantee away.
    StartStep(levelManager, "levelManager", &KV::LevelManager::Initialize);
    StartStep(androidRatePanel, "androidRatePanel", &KV::AndroidRatePanel::Initialize);
}

// Has no start step, so a missing asset goes unreported until this throws;
// GameManager::OnSceneLoadComplete reads it on each level load.
KV::EditorGameSettings& MainManager::EditorGameSettings() const
{
    return Required(editorGameSettings, "editorGameSettings");
}
// Returns the interface, which keeps callers independent of the concrete store. Where the store
// may be absent, HasCurrencyManager() is the check to make first.
ICurrencyStore& MainManager::CurrencyManager() const
{
    return Required(currencyManager, "currencyManager");
}
KV::AssetManager& MainManager::AssetManager() const
{
    return Required(assetManager, "assetManager");
}
KV::AudioManager& MainManager::AudioManager() const
{
    return Required(audioManager, "audioManager");
}
KV::PoolingManager& MainManager::PoolingManager() const
{
    return Required(poolingManager, "poolingManager");
}
// The drop manager has no step in Initialize either, so no skip message warns that it is not
// wired; the first call here throws.
KV::CurrencyDropManager& MainManager::CurrencyDropManager() const
{
    return Required(currencyDropManager, "currencyDropManager");
}
KV::SettingsManager& MainManager::SettingsManager() const
{
    return Required(settingsManager, "settingsManager");
}
KV::PelloraAdsManager& MainManager::PelloraAdsManager() const
{
    return Required(pelloraAdsManager, "pelloraAdsManager");
}
KV::SDKManager& MainManager::SdkManager() const
{
    return Required(sdkManager, "sdkManager");
}
KV::RemoteConfigManager& MainManager::RemoteConfigManager() const
{
    return Required(remoteConfigManager, "remoteConfigManager");
}
KV::ShopManager& MainManager::ShopManager() const
{
    return Required(shopManager, "shopManager");
}
KV::LevelManager& MainManager::LevelManager() const
{
    return Required(levelManager, "levelManager");
}

// The bus is owned through a unique_ptr and is not a wired field, hence its own check and message
// instead of Required.
Managers::Events::EventManager& MainManager::EventManager() const
{
    if (!eventManager_) throw std::logic_error("MainManager: the event bus does not exist before Initialize");
    return *eventManager_;
}

// Throws while no level's game manager is set, for example before the first level has loaded; code
// that also runs in the menu can ask HasGameManager() first.
KV::GameManager& MainManager::GameManager() const
{
    return Required(gameManager, "GameManager");
}
// The latest caller wins: each GameManager passes itself here on scene load, replacing the
// previous level's.
void MainManager::SetGameManager(KV::GameManager* manager)
{
    gameManager = manager;
}
// Can throw in two places: here when no game manager is set, or inside UI() when that manager's
// own uiManager is not set.
KV::UIManager& MainManager::UIManager() const
{
    return GameManager().UI();
}

// Lists the references that are wired from data. The game manager, the menu controller and the bus
// are left out because they are set or created at run time.
void MainManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<MainManager>("MainManager")
        .Field("editorGameSettings", &MainManager::editorGameSettings)
        .Field("currencyManager", &MainManager::currencyManager)
        .Field("assetManager", &MainManager::assetManager)
        .Field("audioManager", &MainManager::audioManager)
        .Field("settingsManager", &MainManager::settingsManager)
        .Field("levelManager", &MainManager::levelManager)
        .Field("poolingManager", &MainManager::poolingManager)
        .Field("currencyDropManager", &MainManager::currencyDropManager)
        .Field("pelloraAdsManager", &MainManager::pelloraAdsManager)
        .Field("sdkManager", &MainManager::sdkManager)
        .Field("remoteConfigManager", &MainManager::remoteConfigManager)
        .Field("shopManager", &MainManager::shopManager)
        .Field("androidRatePanel", &MainManager::androidRatePanel);
}

} // namespace KV
