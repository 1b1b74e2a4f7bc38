#include "framework/FrameworkTypes.h"

#include "framework/EditorGameSettings.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/LoadingScreen.h"
#include "framework/MainManager.h"
#include "framework/SettingsManager.h"
#include "framework/StartFromGameScene.h"
#include "platform/engine/ComponentRegistry.h"

namespace KV {

void RegisterFrameworkTypes(engine::ComponentRegistry& registry) {
    registry.AddRecord<SceneReference>("SceneReference").Field("scenePath", &SceneReference::scenePath);
    registry.AddAsset<LevelSettings>("LevelSettings")
        .Field("managerScene", &LevelSettings::managerScene)
        .Field("menuScene", &LevelSettings::menuScene)
        .Field("gameControlScene", &LevelSettings::gameControlScene)
        .Field("firstLevel", &LevelSettings::firstLevel)
        .Field("menuAfterFirstLevel", &LevelSettings::menuAfterFirstLevel)
        .Field("useManagerSceneLightingSettings", &LevelSettings::useManagerSceneLightingSettings);
    registry.AddAsset<EditorGameSettings>("EditorGameSettings")
        .Field("controllerType", &EditorGameSettings::controllerType)
        .Field("startFromGameScene", &EditorGameSettings::startFromGameScene)
        .Field("ActivateDebugger", &EditorGameSettings::ActivateDebugger)
        .Field("failPanelAppearTime", &EditorGameSettings::failPanelAppearTime)
        .Field("successPanelAppearTime", &EditorGameSettings::successPanelAppearTime);

    registry.AddComponent<MainManager>("MainManager")
        .Field("editorGameSettings", &MainManager::editorGameSettings)
        .Field("currencyManager", &MainManager::currencyManager)
        .Field("settingsManager", &MainManager::settingsManager)
        .Field("levelManager", &MainManager::levelManager);
    registry.AddComponent<SettingsManager>("SettingsManager");
    registry.AddComponent<LevelManager>("LevelManager")
        .Field("levelSettings", &LevelManager::levelSettings)
        .Field("reloadRemoteConfigEveryTime", &LevelManager::reloadRemoteConfigEveryTime)
        .Method<&LevelManager::LoadMenuLevel>("LoadMenuLevel");
    registry.AddComponent<StartFromGameScene>("StartFromGameScene")
        .Field("levelSettings", &StartFromGameScene::levelSettings);
    registry.AddComponent<LoadingScreen>("LoadingScreen")
        .Field("fillImage", &LoadingScreen::fillImage)
        .Field("loadingText", &LoadingScreen::loadingText)
        .Field("loadingTexts", &LoadingScreen::loadingTexts)
        .Field("group", &LoadingScreen::group)
        .Field("splashScreen", &LoadingScreen::splashScreen)
        .Field("splashScreenScale", &LoadingScreen::splashScreenScale)
        .Field("showDuration", &LoadingScreen::showDuration)
        .Field("hideDuration", &LoadingScreen::hideDuration)
        .Field("scaleInEase", &LoadingScreen::scaleInEase)
        .Field("scaleOutEase", &LoadingScreen::scaleOutEase);
    registry.AddComponent<KVSceneBehaviour>("KVSceneBehaviour").Field("priorityLevel", &KVSceneBehaviour::priorityLevel);
    registry.AddComponent<UIManager>("UIManager");
    registry.AddComponent<GameManager>("GameManager")
        .Base<KVSceneBehaviour>()
        .Field("uiManager", &GameManager::uiManager)
        .Method<&GameManager::Home>("Home");
}

} // namespace KV
