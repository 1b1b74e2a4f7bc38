#include "framework/FrameworkTypes.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/analytics/SDKManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/EditorGameSettings.h"
#include "framework/boot/GameManager.h"
#include "framework/boot/MainManager.h"
#include "framework/boot/PrefData.h"
#include "framework/boot/PrefsManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/boot/StartFromGameScene.h"
#include "framework/camera/CameraConstraint.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraMaster.h"
#include "framework/camera/ChaseCam.h"
#include "framework/camera/DepthTexture.h"
#include "framework/camera/WorldBendUpdater.h"
#include "framework/currencies/CurrencyDropElementController.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "framework/currencies/CurrencyDropText.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/debug/FPSDisplay.h"
#include "framework/debug/FPSText.h"
#include "framework/debug/KVDebuggerCanvas.h"
#include "framework/effects/BulgeControllerCar.h"
#include "framework/effects/HapticControllerKV.h"
#include "framework/effects/RotateAnimation.h"
#include "framework/effects/SimpleRotator.h"
#include "framework/effects/SineMoveAnimation.h"
#include "framework/effects/StrandEffector.h"
#include "framework/input/InteractiveTrigger.h"
#include "framework/input/Joystick.h"
#include "framework/input/KVEventTrigger.h"
#include "framework/input/MobileInputManager.h"
#include "framework/input/SwerveInput.h"
#include "framework/input/TriggerEnterHandler.h"
#include "framework/level/LevelManager.h"
#include "framework/loading/AssetManager.h"
#include "framework/loading/LoadingScreen.h"
#include "framework/loading/SceneLoader.h"
#include "framework/loading/SceneUnloader.h"
#include "framework/panels/FailPanel.h"
#include "framework/panels/LoadingPanel.h"
#include "framework/panels/SafeArea.h"
#include "framework/panels/SettingsPanel.h"
#include "framework/panels/TutorialPanel.h"
#include "framework/panels/WinPanel.h"
#include "framework/pools/ObjectSpawner.h"
#include "framework/pools/PoolElement.h"
#include "framework/pools/PoolingManager.h"
#include "framework/rate/AndroidRatePanel.h"
#include "framework/rate/AppReview.h"
#include "framework/remote/BoolVariable.h"
#include "framework/remote/FloatVariable.h"
#include "framework/remote/IntVariable.h"
#include "framework/remote/RemoteConfigGetter.h"
#include "framework/remote/RemoteConfigManager.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopMenu.h"
#include "framework/upgrades/KVInteractiveImage.h"
#include "framework/upgrades/UpgradeButton.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "framework/upgrades/UpgradePanel.h"
#include "framework/utility/FPSDisplay.h"
#include "framework/utility/PolygonTester.h"
#include "framework/widgets/ColorController.h"
#include "framework/widgets/IncrementText.h"
#include "framework/widgets/KVButton.h"
#include "framework/widgets/KVToggle.h"
#include "framework/widgets/MaterialChanger.h"
#include "framework/widgets/UITimerController.h"
#include "kit/localization/LocalizationTypes.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {
namespace {

template<class V> void AddDictionaryData(engine::ComponentRegistry& registry, std::string name)
{
    registry.AddRecord<Data::DictionaryData<V>>(std::move(name))
        .Field("key", &Data::DictionaryData<V>::key)
        .Field("value", &Data::DictionaryData<V>::value);
}

template<class Record> void AddPrefData(engine::ComponentRegistry& registry, std::string name)
{
    registry.AddRecord<Record>(std::move(name))
        .Field("PrefName", &Record::PrefName)
        .Field("DefaultValue", &Record::DefaultValue);
}

void RegisterPanelTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PanelManager>("PanelManager")
        .Field("CanvasGroup", &PanelManager::CanvasGroup)
        .Field("appearTime", &PanelManager::appearTime)
        .Field("disappearTime", &PanelManager::disappearTime)
        .Method<&PanelManager::Disappear>("Disappear");
    registry.AddComponent<GamePanel>("GamePanel")
        .Base<PanelManager>()
        .Field("settingsButton", &GamePanel::settingsButton)
        .Field("levelText", &GamePanel::levelText)
        .Field("levelLocalizeId", &GamePanel::levelLocalizeId)
        .Field("currencyPanels", &GamePanel::currencyPanels)
        .Field("chapterProgress", &GamePanel::chapterProgress)
        .Field("staminaBar", &GamePanel::staminaBar)
        .Field("bargainPanel", &GamePanel::bargainPanel)
        .Field("alertText", &GamePanel::alertText)
        .Field("currencyParent", &GamePanel::currencyParent)
        .Field("rvPanelsParent", &GamePanel::rvPanelsParent)
        .Method<&GamePanel::Settings>("Settings");
    registry.AddComponent<FailPanel>("FailPanel")
        .Base<PanelManager>()
        .Field("levelText", &FailPanel::levelText)
        .Method<&FailPanel::HandleRestartButton>("HandleRestartButton");
    registry.AddComponent<WinPanel>("WinPanel")
        .Base<PanelManager>()
        .Field("levelText", &WinPanel::levelText)
        .Field("localizedLevel", &WinPanel::localizedLevel)
        .Method<&WinPanel::HandleNextLevel>("HandleNextLevel");
    registry.AddComponent<LooneyToonsScript>("LooneyToonsScript")
        .Field("looneyToonsTransition", &LooneyToonsScript::looneyToonsTransition);
    registry.AddComponent<LoadingPanel>("LoadingPanel")
        .Base<PanelManager>()
        .Field("looneyToons", &LoadingPanel::looneyToons)
        .Method<&LoadingPanel::Close>("Close");
}

void RegisterCurrencyTypes(engine::ComponentRegistry& registry)
{
    registry.AddRecord<Currency>("Currency")
        .Field("currencyImage", &Currency::currencyImage)
        .Field("currencySign", &Currency::currencySign)
        .Field("currencyAmount", &Currency::currencyAmount)
        .Field("resetOnLevelChange", &Currency::resetOnLevelChange);
    registry.AddAsset<CurrencyManager>("CurrencyManager").Field("currencies", &CurrencyManager::currencies);
    registry.AddComponent<CurrencyUI>("CurrencyUI")
        .Field("currencyAmountText", &CurrencyUI::currencyAmountText)
        .Field("currencyImage", &CurrencyUI::currencyImage)
        .Field("flyCurrencyTargetTransform", &CurrencyUI::flyCurrencyTargetTransform)
        .Field("punch", &CurrencyUI::punch)
        .Field("punchDuration", &CurrencyUI::punchDuration)
        .Field("vibrato", &CurrencyUI::vibrato)
        .Field("punchAnimationParent", &CurrencyUI::punchAnimationParent);
    registry.AddComponent<CurrencyDropElementController>("CurrencyDropElementController")
        .Field("dropElements", &CurrencyDropElementController::dropElements);
    registry.AddComponent<CurrencyDropText>("CurrencyDropText").Field("TargetText", &CurrencyDropText::TargetText);
    registry.AddComponent<CurrencyDropManager>("CurrencyDropManager");
}

void RegisterPoolTypes(engine::ComponentRegistry& registry)
{
    registry.AddRecord<PoolObject>("PoolObject")
        .Field("objectTemplate", &PoolObject::objectTemplate)
        .Field("poolName", &PoolObject::poolName)
        .Field("objectCount", &PoolObject::objectCount)
        .Field("goBackOnDisable", &PoolObject::goBackOnDisable);
    registry.AddAsset<ScriptablePooling>("ScriptablePooling").Field("poolObjects", &ScriptablePooling::poolObjects);
    registry.AddComponent<PoolElement>("PoolElement")
        .Field("poolId", &PoolElement::poolId)
        .Field("goBackOnDisable", &PoolElement::goBackOnDisable)
        .Method<&PoolElement::Deactivator>("Deactivator");
    registry.AddComponent<PoolingManager>("PoolingManager")
        .Field("poolingData", &PoolingManager::poolingData)
        .Field("poolParent", &PoolingManager::poolParent)
        .Field("testPoolId", &PoolingManager::testPoolId)
        .Method<&PoolingManager::TestPool>("TestPool");
}

void RegisterInputTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<InputControl>("InputControl");
    registry.AddComponent<InputManager>("InputManager").Field("controlSystem", &InputManager::controlSystem);
    registry.AddComponent<Joystick>("Joystick")
        .Base<InputControl>()
        .Field("handlerRange", &Joystick::handlerRange)
        .Field("background", &Joystick::background)
        .Field("handler", &Joystick::handler)
        .Field("moveable", &Joystick::moveable)
        .Field("showGraphics", &Joystick::showGraphics)
        .Field("animated", &Joystick::animated)
        .Field("showDuration", &Joystick::showDuration)
        .Field("showEase", &Joystick::showEase)
        .Field("hideEase", &Joystick::hideEase)
        .Field("overShoot", &Joystick::overShoot);
    registry.AddComponent<SwerveInput>("SwerveInput")
        .Base<InputControl>()
        .Field("sensitivity", &SwerveInput::sensitivity);
}

void RegisterAudioTypes(engine::ComponentRegistry& registry)
{
    registry.AddRecord<AudioData>("AudioData")
        .Field("audioName", &AudioData::audioName)
        .Field("clip", &AudioData::clip)
        .Field("volume", &AudioData::volume)
        .Field("minPitch", &AudioData::minPitch)
        .Field("maxPitch", &AudioData::maxPitch)
        .Field("pitchIncrementValue", &AudioData::pitchIncrementValue)
        .Field("picthIncreaseMode", &AudioData::picthIncreaseMode)
        .Field("isMusic", &AudioData::isMusic);
    registry.AddAsset<ScriptableAudio>("ScriptableAudio").Field("audioData", &ScriptableAudio::audioData);
    registry.AddComponent<AudioManager>("AudioManager")
        .Field("scriptableAudio", &AudioManager::scriptableAudio)
        .Field("testAudioID", &AudioManager::testAudioID)
        .Field("soundMixerGroup", &AudioManager::soundMixerGroup)
        .Field("musicMixerGroup", &AudioManager::musicMixerGroup)
        .Method<&AudioManager::PlayAudio>("PlayAudio")
        .Method<&AudioManager::PlayTestAudio>("PlayTestAudio");
}

void RegisterWidgetTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVButton>("KVButton")
        .Field("punch", &KVButton::punch)
        .Field("duration", &KVButton::duration)
        .Field("vibrato", &KVButton::vibrato)
        .Field("haveHaptic", &KVButton::haveHaptic)
        .Method<&KVButton::OnClick>("OnClick");
    registry.AddComponent<KVToggle>("KVToggle")
        .Field("value", &KVToggle::value)
        .Field("icon", &KVToggle::icon)
        .Field("activeSprite", &KVToggle::activeSprite)
        .Field("passiveSprite", &KVToggle::passiveSprite)
        .Field("disablePosition", &KVToggle::disablePosition)
        .Field("enabledPosition", &KVToggle::enabledPosition)
        .Field("transitionDuration", &KVToggle::transitionDuration)
        .Field("ease", &KVToggle::ease)
        .Field("useHaptic", &KVToggle::useHaptic);
    registry.AddComponent<IncrementText>("IncrementText")
        .Field("myText", &IncrementText::myText)
        .Field("duration", &IncrementText::duration)
        .Field("ease", &IncrementText::ease)
        .Field("before", &IncrementText::before)
        .Field("after", &IncrementText::after);
    registry.AddComponent<FillPanel>("FillPanel")
        .Field("fillImage", &FillPanel::fillImage)
        .Field("setColorWithGradient", &FillPanel::setColorWithGradient)
        .Field("gradient", &FillPanel::gradient)
        .Method<&FillPanel::SetFill>("SetFill");
    registry.AddComponent<HapticControllerKV>("HapticControllerKV");
    registry.AddComponent<InteractiveTrigger>("InteractiveTrigger");
    registry.AddRecord<TriggerAndCollision_EventData>("TriggerAndCollision_EventData")
        .Field("compare", &TriggerAndCollision_EventData::compare)
        .Field("myTag", &TriggerAndCollision_EventData::myTag)
        .Field("layerMask", &TriggerAndCollision_EventData::layerMask)
        .Field("action", &TriggerAndCollision_EventData::action);
    registry.AddComponent<TriggerEnterHandler>("TriggerEnterHandler").Field("triggers", &TriggerEnterHandler::triggers);
    registry.AddComponent<KVEventTrigger>("KVEventTrigger")
        .Field("myEvent", &KVEventTrigger::myEvent)
        .Method<&KVEventTrigger::Raise>("Raise");
    AddDictionaryData<std::string>(registry, "DictionaryData<string>");
    AddDictionaryData<engine::Prefab>(registry, "DictionaryData<Prefab>");
    AddDictionaryData<engine::Ref<engine::Material>>(registry, "DictionaryData<Material>");
    AddDictionaryData<engine::Ref<engine::Texture>>(registry, "DictionaryData<Texture>");
    registry.AddAsset<AssetManager>("AssetManager")
        .Field("spriteData", &AssetManager::spriteData)
        .Field("templateData", &AssetManager::templateData)
        .Field("materialData", &AssetManager::materialData)
        .Field("textureData", &AssetManager::textureData);
    AddPrefData<PrefFloatData>(registry, "PrefFloatData");
    AddPrefData<PrefIntData>(registry, "PrefIntData");
    AddPrefData<PrefStringData>(registry, "PrefStringData");
    PrefsManager::Describe(registry);
}

void RegisterUtilityTypes(engine::ComponentRegistry& registry)
{
    using namespace Utility;
    registry.AddComponent<PointGizmoHandler>("PointGizmoHandler")
        .Field("vertices", &PointGizmoHandler::vertices)
        .Field("textureMaterial", &PointGizmoHandler::textureMaterial);
    registry.AddComponent<PolygonTester>("PolygonTester")
        .Field("handler", &PolygonTester::handler)
        .Method<&PolygonTester::DoTriangulate>("DoTriangulate");
    registry.AddComponent<UITimerController>("UITimerController")
        .Field("targetTimeText", &UITimerController::targetTimeText)
        .Method<&UITimerController::ForceClose>("ForceClose");
    registry.AddRecord<ColorBP>("ColorBP")
        .Field("blockColor", &ColorBP::blockColor)
        .Field("TopColor", &ColorBP::TopColor)
        .Field("BottomColor", &ColorBP::BottomColor);
    registry.AddAsset<ColorPalette>("ColorPalette").Field("colors", &ColorPalette::colors);
    registry.AddComponent<ColorController>("ColorController")
        .Field("colorPalette", &ColorController::colorPalette)
        .Field("delta", &ColorController::delta)
        .Field("backgroundMat", &ColorController::backgroundMat)
        .Field("bgTransitionSpeed", &ColorController::bgTransitionSpeed);
    registry.AddComponent<RotateAnimation>("RotateAnimation")
        .Field("speed", &RotateAnimation::speed)
        .Field("offset", &RotateAnimation::offset)
        .Field("from", &RotateAnimation::from)
        .Field("to", &RotateAnimation::to)
        .Field("ease", &RotateAnimation::ease);
    registry.AddComponent<SineMoveAnimation>("SineMoveAnimation")
        .Field("speed", &SineMoveAnimation::speed)
        .Field("startPos", &SineMoveAnimation::startPos)
        .Field("endPos", &SineMoveAnimation::endPos)
        .Field("ease", &SineMoveAnimation::ease);
    registry.AddComponent<BulgeControllerCar>("BulgeControllerCar")
        .Field("mat", &BulgeControllerCar::mat)
        .Field("speed", &BulgeControllerCar::speed);
    registry.AddComponent<StrandEffector>("StrandEffector");
    registry.AddComponent<SimpleRotator>("SimpleRotator").Field("rotationSpeed", &SimpleRotator::rotationSpeed);
    registry.AddComponent<MaterialChanger>("MaterialChanger")
        .Field("material", &MaterialChanger::material)
        .Method<&MaterialChanger::ChangeMaterials>("ChangeMaterials");
    registry.AddComponent<SceneLoader>("SceneLoader").Field("sceneNames", &SceneLoader::sceneNames);
    registry.AddComponent<ObjectSpawner>("ObjectSpawner");
    registry.AddComponent<MobileInputManager>("MobileInputManager");
}

} // namespace

void RegisterFrameworkTypes(engine::ComponentRegistry& registry)
{
    Tavelund::Localization::RegisterLocalizationComponents(registry);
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

    RegisterWidgetTypes(registry);
    RegisterUtilityTypes(registry);
    RegisterCurrencyTypes(registry);
    RegisterPoolTypes(registry);
    RegisterInputTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPanelTypes(registry);
    ScriptableVariable::Describe(registry);
    BoolVariable::Describe(registry);
    FloatVariable::Describe(registry);
    IntVariable::Describe(registry);
    RemoteConfigManager::Describe(registry);
    RemoteConfigGetter::Describe(registry);
    PelloraAdsManager::Describe(registry);
    SDKManager::Describe(registry);
    UpgradeItemData::Describe(registry);
    KVInteractiveImage::Describe(registry);
    UpgradeButton::Describe(registry);
    UpgradePanel::Describe(registry);
    Item::Describe(registry);
    ItemBundle::Describe(registry);
    ShopManager::Describe(registry);
    ShopBundleButton::Describe(registry);
    ShopMenu::Describe(registry);
    AppReview::Describe(registry);
    AndroidRatePanel::Describe(registry);
    FPSDisplay::Describe(registry);
    Utility::FPSDisplay::Describe(registry);
    FPSText::Describe(registry);
    KVDebuggerCanvas::Describe(registry);
    SettingsPanel::Describe(registry);
    TutorialPanel::Describe(registry);
    SafeArea::Describe(registry);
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
    registry.AddComponent<SettingsManager>("SettingsManager").Field("settingsPanel", &SettingsManager::settingsPanel);
    registry.AddComponent<LevelManager>("LevelManager")
        .Field("levelSettings", &LevelManager::levelSettings)
        .Field("reloadRemoteConfigEveryTime", &LevelManager::reloadRemoteConfigEveryTime)
        .Method<&LevelManager::LoadMenuLevel>("LoadMenuLevel");
    registry.AddComponent<StartFromGameScene>("StartFromGameScene")
        .Field("levelSettings", &StartFromGameScene::levelSettings);
    SceneUnloader::Describe(registry);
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
    registry.AddComponent<KVSceneBehaviour>("KVSceneBehaviour")
        .Field("priorityLevel", &KVSceneBehaviour::priorityLevel);
    registry.AddComponent<UIManager>("UIManager")
        .Field("gamePanel", &UIManager::gamePanel)
        .Field("tutorialPanel", &UIManager::tutorialPanel)
        .Field("incPanel", &UIManager::incPanel)
        .Field("successPanel", &UIManager::successPanel)
        .Field("stepCompletePanel", &UIManager::stepCompletePanel);
    registry.AddComponent<GameManager>("GameManager")
        .Base<KVSceneBehaviour>()
        .Field("inputManager", &GameManager::inputManager)
        .Field("uiManager", &GameManager::uiManager)
        .Method<&GameManager::Home>("Home");
    CameraMaster::Describe(registry);
    ChaseCam::Describe(registry);
    CameraController::Describe(registry);
    CameraConstraint::Describe(registry);
    DepthTexture::Describe(registry);
    WorldBendUpdater::Describe(registry);
}

} // namespace KV
