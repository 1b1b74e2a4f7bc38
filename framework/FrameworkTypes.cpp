/*
 * Adds the framework's types to one component registry, which is passed in turn to the
 * localization registration and to each type's static Describe. The function keeps no state and
 * returns nothing, so the registry holds the whole result. A new type needs both its header among
 * the includes and a call in the list, since nothing here discovers types by itself.
 */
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

void RegisterFrameworkTypes(engine::ComponentRegistry& registry)
{
    // Covers a whole group of types in one call; the others below add theirs one by one.
    Tavelund::Localization::RegisterLocalizationComponents(registry);
    // Not every type has a header of its own name above. SceneReference, LevelSettings and
    // FillPanel, for example, arrive through other headers, so an include that looks unused may
    // still be needed.
    SceneReference::Describe(registry);
    LevelSettings::Describe(registry);
    EditorGameSettings::Describe(registry);
    KVButton::Describe(registry);
    KVToggle::Describe(registry);
    IncrementText::Describe(registry);
    FillPanel::Describe(registry);
    // The folder of a header does not tell the namespace: this type and Utility::RotateAnimation
    // both come from the effects folder, yet only the latter needs the qualifier.
    HapticControllerKV::Describe(registry);
    InteractiveTrigger::Describe(registry);
    TriggerAndCollision_EventData::Describe(registry);
    TriggerEnterHandler::Describe(registry);
    // The component carries an action list that runs when Raise is called, so a trigger does
    // nothing until something raises it.
    KVEventTrigger::Describe(registry);
    AssetManager::Describe(registry);
    PrefFloatData::Describe(registry);
    PrefIntData::Describe(registry);
    PrefStringData::Describe(registry);
    PrefsManager::Describe(registry);
    // Inside namespace KV this prefix means KV::Utility. Dropping it would look the name up in KV,
    // where it may be absent or belong to another type.
    Utility::PointGizmoHandler::Describe(registry);
    Utility::PolygonTester::Describe(registry);
    Utility::UITimerController::Describe(registry);
    Utility::ColorBP::Describe(registry);
    Utility::ColorPalette::Describe(registry);
    Utility::ColorController::Describe(registry);
    Utility::RotateAnimation::Describe(registry);
    Utility::SineMoveAnimation::Describe(registry);
    Utility::BulgeControllerCar::Describe(registry);
    Utility::StrandEffector::Describe(registry);
    Utility::SimpleRotator::Describe(registry);
    Utility::MaterialChanger::Describe(registry);
    // Qualified, while SceneUnloader further down is not, although both headers sit in the loading
    // folder.
    Utility::SceneLoader::Describe(registry);
    Utility::ObjectSpawner::Describe(registry);
    Utility::MobileInputManager::Describe(registry);
    Currency::Describe(registry);
    CurrencyManager::Describe(registry);
    CurrencyUI::Describe(registry);
    CurrencyDropElementController::Describe(registry);
    // Holds just a reference to its text and no behaviour of its own.
    CurrencyDropText::Describe(registry);
    CurrencyDropManager::Describe(registry);
    PoolObject::Describe(registry);
    ScriptablePooling::Describe(registry);
    // Whether an element returns on disable, and to which pool, is set through its Initialize at
    // run time.
    PoolElement::Describe(registry);
    PoolingManager::Describe(registry);
    // A base for touch controls whose virtual methods do nothing by default; registering it does
    // not register the controls built on it, which need their own calls.
    InputControl::Describe(registry);
    InputManager::Describe(registry);
    Joystick::Describe(registry);
    SwerveInput::Describe(registry);
    AudioData::Describe(registry);
    ScriptableAudio::Describe(registry);
    AudioManager::Describe(registry);
    PanelManager::Describe(registry);
    GamePanel::Describe(registry);
    FailPanel::Describe(registry);
    WinPanel::Describe(registry);
    LooneyToonsScript::Describe(registry);
    LoadingPanel::Describe(registry);
    ScriptableVariable::Describe(registry);
    BoolVariable::Describe(registry);
    // The level benchmark looks up an asset of this type by name and changes its value before
    // loading scenes.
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
    // A second type with the same short name as the one above. The qualifier is what tells them
    // apart; without it the line would describe KV::FPSDisplay twice and leave this one out.
    Utility::FPSDisplay::Describe(registry);
    FPSText::Describe(registry);
    KVDebuggerCanvas::Describe(registry);
    SettingsPanel::Describe(registry);
    TutorialPanel::Describe(registry);
    SafeArea::Describe(registry);
    // Refers to SettingsManager and LevelManager, both registered after it, so the list is not
    // sorted by which type refers to which.
    MainManager::Describe(registry);
    SettingsManager::Describe(registry);
    LevelManager::Describe(registry);
    StartFromGameScene::Describe(registry);
    SceneUnloader::Describe(registry);
    LoadingScreen::Describe(registry);
    // Registers the type only. Its static Initialize is a separate call, which the level benchmark
    // makes after the level scenes have loaded.
    KVSceneBehaviour::Describe(registry);
    UIManager::Describe(registry);
    GameManager::Describe(registry);
    CameraMaster::Describe(registry);
    ChaseCam::Describe(registry);
    CameraController::Describe(registry);
    CameraConstraint::Describe(registry);
    DepthTexture::Describe(registry);
    WorldBendUpdater::Describe(registry);
}

} // namespace KV
