#pragma once

#include <memory>
#include <string_view>

#include "framework/EditorGameSettings.h"
#include "framework/EventManager.h"
#include "framework/ICurrencyStore.h"
#include "framework/MonoSingleton.h"

namespace KV {

class GameManager;
class LevelManager;
class SettingsManager;
class UIManager;

// The manager hub of the manager scene. Managers are reached through it; an accessor whose
// reference is not set throws std::logic_error naming the field.
class MainManager : public MonoSingleton<MainManager> {
public:
    static constexpr std::string_view FullTypeName = "KV::MainManager";

    // Starts the managers in their fixed order; a step whose manager is not wired is skipped.
    void Initialize();

    KV::EditorGameSettings& EditorGameSettings() const;
    ICurrencyStore& CurrencyManager() const;
    bool HasCurrencyManager() const { return static_cast<bool>(currencyManager); }
    KV::SettingsManager& SettingsManager() const;
    KV::LevelManager& LevelManager() const;
    Managers::Events::EventManager& EventManager() const;

    // The game-control scene's root while a level is loaded.
    KV::GameManager& GameManager() const;
    void SetGameManager(KV::GameManager* gameManager);
    // Only valid while a game scene is loaded.
    KV::UIManager& UIManager() const;

    engine::Ref<KV::EditorGameSettings> editorGameSettings;
    engine::Ref<ICurrencyStore> currencyManager;
    engine::Ref<KV::SettingsManager> settingsManager;
    engine::Ref<KV::LevelManager> levelManager;

protected:
    void Awake() override;

private:
    std::unique_ptr<Managers::Events::EventManager> _eventManager;
    engine::Ref<KV::GameManager> gameManager;
};

} // namespace KV
