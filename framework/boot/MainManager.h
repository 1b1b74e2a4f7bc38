#pragma once

#include <memory>
#include <string_view>

#include "framework/boot/EditorGameSettings.h"
#include "framework/boot/MonoSingleton.h"
#include "framework/currencies/ICurrencyStore.h"
#include "framework/events/EventManager.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class AssetManager;
class PelloraAdsManager;
class RemoteConfigManager;
class SDKManager;
class AudioManager;
class CurrencyDropManager;
class GameManager;
class LevelManager;
class PoolingManager;
class SettingsManager;
class ShopManager;
class AndroidRatePanel;
class UIManager;

// The manager hub of the manager scene. Managers are reached through it; an accessor whose
// reference is not set throws std::logic_error naming the field.
class MainManager : public MonoSingleton<MainManager> {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr std::string_view FullTypeName = "KV::MainManager";

    // Starts the managers in their fixed order; a step whose manager is not wired is skipped.
    void Initialize();

    KV::EditorGameSettings& EditorGameSettings() const;
    ICurrencyStore& CurrencyManager() const;
    bool HasCurrencyManager() const { return static_cast<bool>(currencyManager); }
    KV::AssetManager& AssetManager() const;
    KV::AudioManager& AudioManager() const;
    bool HasAudioManager() const { return static_cast<bool>(audioManager); }
    KV::SettingsManager& SettingsManager() const;
    bool HasSettingsManager() const { return static_cast<bool>(settingsManager); }
    KV::LevelManager& LevelManager() const;
    KV::PoolingManager& PoolingManager() const;
    bool HasPoolingManager() const { return static_cast<bool>(poolingManager); }
    KV::CurrencyDropManager& CurrencyDropManager() const;
    Managers::Events::EventManager& EventManager() const;
    KV::PelloraAdsManager& PelloraAdsManager() const;
    bool HasPelloraAdsManager() const { return static_cast<bool>(pelloraAdsManager); }
    KV::SDKManager& SdkManager() const;
    KV::RemoteConfigManager& RemoteConfigManager() const;
    bool HasRemoteConfigManager() const { return static_cast<bool>(remoteConfigManager); }
    KV::ShopManager& ShopManager() const;
    bool HasShopManager() const { return static_cast<bool>(shopManager); }

    // The game-control scene's root while a level is loaded.
    KV::GameManager& GameManager() const;
    bool HasGameManager() const { return static_cast<bool>(gameManager); }
    void SetGameManager(KV::GameManager* gameManager);
    // The menu scene's root while the menu is loaded; empty once its scene is gone.
    void SetMainMenuController(engine::Component* controller)
    {
        mainMenuController_ = engine::Ref<engine::Component>(controller);
    }
    bool HasMainMenuController() const { return static_cast<bool>(mainMenuController_); }
    // Only valid while a game scene is loaded.
    KV::UIManager& UIManager() const;

    engine::Ref<KV::EditorGameSettings> editorGameSettings;
    engine::Ref<ICurrencyStore> currencyManager;
    engine::Ref<KV::AssetManager> assetManager;
    engine::Ref<KV::AudioManager> audioManager;
    engine::Ref<KV::SettingsManager> settingsManager;
    engine::Ref<KV::LevelManager> levelManager;
    engine::Ref<KV::PoolingManager> poolingManager;
    engine::Ref<KV::CurrencyDropManager> currencyDropManager;
    engine::Ref<KV::PelloraAdsManager> pelloraAdsManager;
    engine::Ref<KV::SDKManager> sdkManager;
    engine::Ref<KV::RemoteConfigManager> remoteConfigManager;
    engine::Ref<KV::ShopManager> shopManager;
    engine::Ref<KV::AndroidRatePanel> androidRatePanel;

protected:
    void Awake() override;

private:
    std::unique_ptr<Managers::Events::EventManager> eventManager_;
    engine::Ref<KV::GameManager> gameManager;
    engine::Ref<engine::Component> mainMenuController_;
};

} // namespace KV
