#include "game/GameTypes.h"
#include "game/shop/BundleLoader.h"

#include "framework/input/InteractiveTrigger.h"
#include "game/character/AutoMoveCharacter.h"
#include "game/character/VehicleCharacter.h"
#include "game/citymap/CityController.h"
#include "game/citymap/MenuCamera.h"
#include "game/construction/BulldozerStep.h"
#include "game/construction/ConstructionManager.h"
#include "game/construction/DestroyZone.h"
#include "game/construction/Floor.h"
#include "game/construction/FloorStepLoad.h"
#include "game/construction/HouseBreaker.h"
#include "game/construction/HouseFinisher.h"
#include "game/construction/IronPlacementStep.h"
#include "game/construction/ParquetStep.h"
#include "game/construction/PoolLadderLoad.h"
#include "game/construction/PropStepLoadOperation.h"
#include "game/construction/StepFinisher.h"
#include "game/construction/StoneFillerStep.h"
#include "game/effects/LowStaminaEffect.h"
#include "game/effects/ParquetTextureData.h"
#include "game/effects/PostProcessEffects.h"
#include "game/effects/ShopTutorial.h"
#include "game/effects/WallColorData.h"
#include "game/farming/FarmingLand.h"
#include "game/farming/Harvester.h"
#include "game/farming/HarvestingStep.h"
#include "game/farming/Plant.h"
#include "game/farming/PlantStepLoad.h"
#include "game/farming/ProgressGroundStepLoadOperation.h"
#include "game/farming/TractorGrubber.h"
#include "game/farming/TractorSeedPlanter.h"
#include "game/farming/TractorWaterTank.h"
#include "game/farming/Vegetable.h"
#include "game/level/ChapterProgressBar.h"
#include "game/level/Initializer.h"
#include "game/level/Level.h"
#include "game/powerups/AdsPowerUpButton.h"
#include "game/powerups/Powerup.h"
#include "game/props/HiddenObjectList.h"
#include "game/props/PositionRandomizer.h"
#include "game/props/ProgressWithObjects.h"
#include "game/props/WallGenerator.h"
#include "game/rewards/StepCompletePanel.h"
#include "game/sale/BargainController.h"
#include "game/thief/ClaimButton.h"
#include "game/thief/RaycastClicker.h"
#include "game/thief/RvElementPanel.h"
#include "game/thief/RvSafe.h"
#include "game/thief/RvThief.h"
#include "game/vehicles/Bulldozer.h"
#include "game/vehicles/CementVehicle.h"
#include "game/vehicles/ConcreteSmoothing.h"
#include "game/vehicles/Destroyer.h"
#include "game/vehicles/DysfunctionalVehicle.h"
#include "game/vehicles/IronBar.h"
#include "game/vehicles/IronPlacer.h"
#include "game/vehicles/JackHammer.h"
#include "game/vehicles/PaintVehicle.h"
#include "game/vehicles/ParquetVehicle.h"
#include "game/vehicles/PropPlacer.h"
#include "game/vehicles/StoneFiller.h"
#include "game/vehicles/WallBuilder.h"
#include "game/water/HoseBulger.h"
#include "game/water/Water.h"
#include "game/water/WaterFillLoad.h"
#include "game/water/WaterFiller.h"
#include "game/water/WaterStep.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

namespace {

void RegisterLevelTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Initializer>("Initializer")
        .Base<KV::KVSceneBehaviour>()
        .Field("runInitializer", &Initializer::runInitializer);
    registry.AddComponent<Level>("Level").Field("cameraController", &Level::cameraController);
    registry.AddComponent<ConstructionManager>("ConstructionManager")
        .Field("floors", &ConstructionManager::floors)
        .Field("stepReward", &ConstructionManager::stepReward)
        .Method<&ConstructionManager::CompleteCurrentStep>("CompleteCurrentStep")
        .Method<&ConstructionManager::CompleteLevel>("CompleteLevel");
    registry.AddComponent<FloorController>("FloorController").Field("steps", &FloorController::steps);
    registry.AddComponent<HouseFinisher>("HouseFinisher");
}

void RegisterStepTypes(engine::ComponentRegistry& registry)
{
    registry.AddRecord<FloorStepData>("FloorStepData")
        .Field("stepName", &FloorStepData::stepName)
        .Field("stepNameLocalizeID", &FloorStepData::stepNameLocalizeID)
        .Field("stepIcon", &FloorStepData::stepIcon)
        .Field("hideProgressIcon", &FloorStepData::hideProgressIcon)
        .Field("showInProgress", &FloorStepData::showInProgress)
        .Field("haveStepReward", &FloorStepData::haveStepReward)
        .Field("showInterstitial", &FloorStepData::showInterstitial);
    registry.AddComponent<FloorStep>("FloorStep")
        .Field("Step", &FloorStep::Step)
        .Field("hideStepWhenComplete", &FloorStep::hideStepWhenComplete)
        .Field("manuelPlayerMode", &FloorStep::manuelPlayerMode)
        .Field("playerId", &FloorStep::playerId)
        .Field("vehicle", &FloorStep::vehicle)
        .Field("character", &FloorStep::character)
        .Field("path", &FloorStep::path)
        .Field("startPercent", &FloorStep::startPercent)
        .Field("startAnimation", &FloorStep::startAnimation)
        .Field("endAnimation", &FloorStep::endAnimation)
        .Field("loadOperation", &FloorStep::loadOperation)
        .Field("useSceneEvents", &FloorStep::useSceneEvents)
        .Field("onStart", &FloorStep::onStart)
        .Field("onComplete", &FloorStep::onComplete)
        .Field("onFinish", &FloorStep::onFinish)
        .Method<&FloorStep::CompleteStep>("CompleteStep");
    registry.AddComponent<BulldozerStep>("BulldozerStep").Base<FloorStep>().Field("land", &BulldozerStep::land);
    registry.AddComponent<StoneFillerStep>("StoneFillerStep").Base<FloorStep>().Field("land", &StoneFillerStep::land);
    registry.AddComponent<ParquetStep>("ParquetStep")
        .Base<FloorStep>()
        .Field("parquetMaterials", &ParquetStep::parquetMaterials);
    registry.AddComponent<IronPlacementStep>("IronPlacementStep")
        .Base<FloorStep>()
        .Field("ironBarCount", &IronPlacementStep::ironBarCount);
    registry.AddComponent<StepFinisher>("StepFinisher");
    registry.AddComponent<StepAnimation>("StepAnimation")
        .Field("scaleAnimation", &StepAnimation::scaleAnimation)
        .Field("scaleTarget", &StepAnimation::scaleTarget)
        .Field("setStartScale", &StepAnimation::setStartScale)
        .Field("startScale", &StepAnimation::startScale)
        .Field("scale", &StepAnimation::scale)
        .Field("scaleDelay", &StepAnimation::scaleDelay)
        .Field("scaleDuration", &StepAnimation::scaleDuration)
        .Field("scaleEase", &StepAnimation::scaleEase)
        .Field("checkScaleAnimationForEnd", &StepAnimation::checkScaleAnimationForEnd)
        .Field("pathAnimation", &StepAnimation::pathAnimation)
        .Field("snapToStartPosition", &StepAnimation::snapToStartPosition)
        .Field("pathFollower", &StepAnimation::pathFollower)
        .Field("path", &StepAnimation::path)
        .Field("speed", &StepAnimation::speed)
        .Field("ease", &StepAnimation::ease)
        .Field("animator", &StepAnimation::animator)
        .Field("layerWeightsOnStart", &StepAnimation::layerWeightsOnStart)
        .Field("layerWeightsOnEnd", &StepAnimation::layerWeightsOnEnd)
        .Field("checkPathAnimationForEnd", &StepAnimation::checkPathAnimationForEnd);
    registry.AddComponent<StepLoadOperation>("StepLoadOperation");
    registry.AddComponent<FloorStepLoad>("FloorStepLoad")
        .Base<StepLoadOperation>()
        .Field("floors", &FloorStepLoad::floors);
    PoolLadderLoad::Describe(registry);
    registry.AddComponent<PropStepLoadOperation>("PropStepLoadOperation")
        .Base<StepLoadOperation>()
        .Field("hiddenObjects", &PropStepLoadOperation::hiddenObjects);
}

void RegisterCharacterTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SplineCharacter>("SplineCharacter")
        .Field("VehicleId", &SplineCharacter::VehicleId)
        .Field("vehicle", &SplineCharacter::vehicle)
        .Field("follower", &SplineCharacter::follower);
    registry.AddComponent<VehicleCharacter>("VehicleCharacter")
        .Base<SplineCharacter>()
        .Field("vehiclePoint", &VehicleCharacter::vehiclePoint)
        .Field("maxSpeed", &VehicleCharacter::maxSpeed);
    registry.AddComponent<AutoMoveCharacter>("AutoMoveCharacter")
        .Base<SplineCharacter>()
        .Field("speed", &AutoMoveCharacter::speed)
        .Field("vibrateInterval", &AutoMoveCharacter::vibrateInterval);
    registry.AddComponent<CharacterData>("CharacterData")
        .Field("speed", &CharacterData::speed)
        .Field("stamina", &CharacterData::stamina)
        .Field("staminaCostPerSecond", &CharacterData::staminaCostPerSecond)
        .Field("staminaRegeneration", &CharacterData::staminaRegeneration)
        .Field("lowStaminaPercent", &CharacterData::lowStaminaPercent);
    registry.AddComponent<IncomeWithSpline>("IncomeWithSpline")
        .Field("income", &IncomeWithSpline::income)
        .Field("lengthPerMoney", &IncomeWithSpline::lengthPerMoney)
        .Field("moneyPerLength", &IncomeWithSpline::moneyPerLength)
        .Field("flyPoint", &IncomeWithSpline::flyPoint);
}

void RegisterVehicleTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ConstructionVehicle>("ConstructionVehicle")
        .Field("anim", &ConstructionVehicle::anim)
        .Field("speedFx", &ConstructionVehicle::speedFx)
        .Field("staminaFx", &ConstructionVehicle::staminaFx);
    registry.AddComponent<Bulldozer>("Bulldozer")
        .Base<ConstructionVehicle>()
        .Field("digPoint", &Bulldozer::digPoint)
        .Field("roll", &Bulldozer::roll)
        .Field("rollSizeCurve", &Bulldozer::rollSizeCurve)
        .Field("minSize", &Bulldozer::minSize)
        .Field("maxSize", &Bulldozer::maxSize)
        .Field("minPosition", &Bulldozer::minPosition)
        .Field("maxPosition", &Bulldozer::maxPosition)
        .Field("vibrate", &Bulldozer::vibrate)
        .Field("sound", &Bulldozer::sound);
    registry.AddComponent<CementVehicle>("CementVehicle")
        .Base<ConstructionVehicle>()
        .Field("cement", &CementVehicle::cement)
        .Field("cementPoint", &CementVehicle::cementPoint)
        .Field("offset", &CementVehicle::offset)
        .Field("vibrate", &CementVehicle::vibrate)
        .Field("sound", &CementVehicle::sound);
    registry.AddComponent<ConcreteSmoothing>("ConcreteSmoothing")
        .Base<ConstructionVehicle>()
        .Field("digPoint", &ConcreteSmoothing::digPoint)
        .Field("vibrate", &ConcreteSmoothing::vibrate)
        .Field("sound", &ConcreteSmoothing::sound);
    registry.AddComponent<Destroyer>("Destroyer")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &Destroyer::targetTag)
        .Field("myCollider", &Destroyer::myCollider)
        .Field("playRollerAnimation", &Destroyer::playRollerAnimation)
        .Field("destroySounds", &Destroyer::destroySounds)
        .Field("soundRate", &Destroyer::soundRate)
        .Field("vibrate", &Destroyer::vibrate);
    registry.AddComponent<DysfunctionalVehicle>("DysfunctionalVehicle").Base<ConstructionVehicle>();
    registry.AddComponent<IronPlacer>("IronPlacer")
        .Base<ConstructionVehicle>()
        .Field("trigger", &IronPlacer::trigger)
        .Field("ironTag", &IronPlacer::ironTag)
        .Field("ironBarStackID", &IronPlacer::ironBarStackID)
        .Field("stackPoint", &IronPlacer::stackPoint)
        .Field("stackOffset", &IronPlacer::stackOffset)
        .Field("ironPlaceSound", &IronPlacer::ironPlaceSound);
    registry.AddComponent<JackHammer>("JackHammer")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &JackHammer::targetTag)
        .Field("myCollider", &JackHammer::myCollider)
        .Field("animator", &JackHammer::animator);
    ParquetTextureData::Describe(registry);
    ShopTutorial::Describe(registry);
    WallColorData::Describe(registry);
    registry.AddComponent<PaintVehicle>("PaintVehicle")
        .Base<ConstructionVehicle>()
        .Field("sprayFx", &PaintVehicle::sprayFx)
        .Field("painter", &PaintVehicle::painter)
        .Field("vibrate", &PaintVehicle::vibrate)
        .Field("sound", &PaintVehicle::sound);
    registry.AddComponent<ParquetVehicle>("ParquetVehicle")
        .Base<ConstructionVehicle>()
        .Field("parquetTrigger", &ParquetVehicle::parquetTrigger)
        .Field("vfx", &ParquetVehicle::vfx)
        .Field("parquetId", &ParquetVehicle::parquetId)
        .Field("stackPoint", &ParquetVehicle::stackPoint)
        .Field("stackOffset", &ParquetVehicle::stackOffset)
        .Field("vibrate", &ParquetVehicle::vibrate)
        .Field("parquetSound", &ParquetVehicle::parquetSound);
    registry.AddComponent<PropPlacer>("PropPlacer").Base<ConstructionVehicle>().Field("trigger", &PropPlacer::trigger);
    registry.AddComponent<StoneFiller>("StoneFiller")
        .Base<ConstructionVehicle>()
        .Field("follower", &StoneFiller::follower)
        .Field("stones", &StoneFiller::stones)
        .Field("stonesStorage", &StoneFiller::stonesStorage)
        .Field("stoneFallPoint", &StoneFiller::stoneFallPoint)
        .Field("landClipPoint", &StoneFiller::landClipPoint)
        .Field("groundLayer", &StoneFiller::groundLayer)
        .Field("vibrate", &StoneFiller::vibrate)
        .Field("sound", &StoneFiller::sound);
    registry.AddComponent<WallBuilder>("WallBuilder")
        .Base<ConstructionVehicle>()
        .Field("wallBuildTrigger", &WallBuilder::wallBuildTrigger)
        .Field("vibrateInterval", &WallBuilder::vibrateInterval)
        .Field("haveSound", &WallBuilder::haveSound)
        .Field("soundId", &WallBuilder::soundId)
        .Field("soundRate", &WallBuilder::soundRate);
}

void RegisterPropTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HiddenObject>("HiddenObject")
        .Base<KV::InteractiveTrigger>()
        .Field("setupTrigger", &HiddenObject::setupTrigger)
        .Field("targetTag", &HiddenObject::targetTag)
        .Field("hiddenObject", &HiddenObject::hiddenObject)
        .Field("scaleAnimation", &HiddenObject::scaleAnimation)
        .Field("scale", &HiddenObject::scale)
        .Field("scaleDuration", &HiddenObject::scaleDuration)
        .Field("setStartScale", &HiddenObject::setStartScale)
        .Field("startScale", &HiddenObject::startScale)
        .Field("scaleEase", &HiddenObject::scaleEase)
        .Field("positionAnimation", &HiddenObject::positionAnimation)
        .Field("setStartPosition", &HiddenObject::setStartPosition)
        .Field("startPosition", &HiddenObject::startPosition)
        .Field("position", &HiddenObject::position)
        .Field("positionDuration", &HiddenObject::positionDuration)
        .Field("positionEase", &HiddenObject::positionEase)
        .Field("fallAnimation", &HiddenObject::fallAnimation)
        .Field("height", &HiddenObject::height)
        .Field("fallDuration", &HiddenObject::fallDuration)
        .Field("fallEase", &HiddenObject::fallEase)
        .Field("rotationAnimation", &HiddenObject::rotationAnimation)
        .Field("rotation", &HiddenObject::rotation)
        .Field("rotationDuration", &HiddenObject::rotationDuration)
        .Field("rotationEase", &HiddenObject::rotationEase)
        .Field("haveSound", &HiddenObject::haveSound)
        .Field("sound", &HiddenObject::sound)
        .Field("haveHaptic", &HiddenObject::haveHaptic)
        .Field("onStart", &HiddenObject::onStart)
        .Method<&HiddenObject::Show>("Show")
        .Method<&HiddenObject::ShowDirectly>("ShowDirectly")
        .Method<&HiddenObject::SetMeHiddenObject>("SetMeHiddenObject");
    WallGenerator::Describe(registry);
    registry.AddComponent<HiddenObjectList>("HiddenObjectList")
        .Field("hiddenObjects", &HiddenObjectList::hiddenObjects)
        .Method<&HiddenObjectList::HideAll>("HideAll");
    registry.AddComponent<Floor>("Floor")
        .Field("floors", &Floor::floors)
        .Field("fallHeight", &Floor::fallHeight)
        .Field("duration", &Floor::duration)
        .Field("fallEase", &Floor::fallEase)
        .Field("scaleEase", &Floor::scaleEase);
    registry.AddComponent<ProgressObject>("ProgressObject");
    registry.AddComponent<ProgressWithObjects>("ProgressWithObjects")
        .Field("objects", &ProgressWithObjects::objects)
        .Field("maxValue", &ProgressWithObjects::maxValue)
        .Field("fallAnimation", &ProgressWithObjects::fallAnimation)
        .Field("fallPoint", &ProgressWithObjects::fallPoint)
        .Field("jumpPower", &ProgressWithObjects::jumpPower)
        .Field("jumpCount", &ProgressWithObjects::jumpCount)
        .Field("currentProgress", &ProgressWithObjects::currentProgress)
        .Field("objectCount", &ProgressWithObjects::objectCount)
        .Method<&ProgressWithObjects::GetProgressObjects>("GetProgressObjects")
        .Method<&ProgressWithObjects::SortByHeight>("SortByHeight");
    registry.AddComponent<HouseBreaker>("HouseBreaker")
        .Field("brokenParts", &HouseBreaker::brokenParts)
        .Field("brokenPartsPosition", &HouseBreaker::brokenPartsPosition)
        .Field("brokenPartsRotation", &HouseBreaker::brokenPartsRotation)
        .Method<&HouseBreaker::Break>("Break")
        .Method<&HouseBreaker::ToDefault>("ToDefault");
    registry.AddComponent<DestroyZone>("DestroyZone");
    registry.AddComponent<PositionRandomizer>("PositionRandomizer")
        .Field("target", &PositionRandomizer::target)
        .Field("area", &PositionRandomizer::area);
    registry.AddComponent<IronBar>("IronBar");
}

void RegisterFeedbackTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<VibrateInterval>("VibrateInterval")
        .Field("hapticInterval", &VibrateInterval::hapticInterval)
        .Field("needInput", &VibrateInterval::needInput);
    registry.AddComponent<LowStaminaEffect>("LowStaminaEffect").Field("fx", &LowStaminaEffect::fx);
    registry.AddComponent<PostProcessEffects>("PostProcessEffects")
        .Field("staminaEndPP", &PostProcessEffects::staminaEndPP)
        .Field("transitionDuration", &PostProcessEffects::transitionDuration)
        .Field("targetY", &PostProcessEffects::targetY);
    registry.AddComponent<StepProgress>("StepProgress")
        .Field("compareType", &StepProgress::compareType)
        .Field("lineImage", &StepProgress::lineImage)
        .Field("stepIcon", &StepProgress::stepIcon)
        .Field("completedIcon", &StepProgress::completedIcon)
        .Field("punch", &StepProgress::punch)
        .Field("duration", &StepProgress::duration)
        .Field("vibrato", &StepProgress::vibrato);
    registry.AddComponent<ChapterProgressBar>("ChapterProgressBar")
        .Base<KV::FillPanel>()
        .Field("progressBar", &ChapterProgressBar::progressBar)
        .Field("stepPercentEnd", &ChapterProgressBar::stepPercentEnd)
        .Field("stepsProgresses", &ChapterProgressBar::stepsProgresses);
}

} // namespace

void RegisterGameTypes(engine::ComponentRegistry& registry)
{
    RegisterLevelTypes(registry);
    RegisterStepTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterVehicleTypes(registry);
    RegisterPropTypes(registry);
    RegisterFeedbackTypes(registry);
    PlayerDataController::Describe(registry);
    Powerup::Describe(registry);
    SpeedUpCollectable::Describe(registry);
    StaminaCollectable::Describe(registry);
    AdsPowerUpButton::Describe(registry);
    SpeedPowerUpButton::Describe(registry);
    StaminaPowerUpButton::Describe(registry);
    StepCompletePanel::Describe(registry);
    BargainCharacter::Describe(registry);
    BargainPanel::Describe(registry);
    BargainController::Describe(registry);
    NeighborhoodLevel::Describe(registry);
    NeighborhoodController::Describe(registry);
    MainMenu::Describe(registry);
    CityController::Describe(registry);
    MenuCamera::Describe(registry);
    BundleLoader::Describe(registry);
    Water::Describe(registry);
    HoseBulger::Describe(registry);
    WaterFiller::Describe(registry);
    WaterStep::Describe(registry);
    WaterFillLoad::Describe(registry);
    Farming::FarmingLand::Describe(registry);
    Farming::Vegetable::Describe(registry);
    Farming::Plant::Describe(registry);
    TractorGrubber::Describe(registry);
    TractorSeedPlanter::Describe(registry);
    TractorWaterTank::Describe(registry);
    Harvester::Describe(registry);
    HarvestingStep::Describe(registry);
    ProgressGroundStepLoadOperation::Describe(registry);
    IrrigationStepLoad::Describe(registry);
    HarvestStepLoad::Describe(registry);
    RaycastClicker::Describe(registry);
    ClaimButton::Describe(registry);
    RvElementPanel::Describe(registry);
    RvElement::Describe(registry);
    RvThief::Describe(registry);
    RvSafe::Describe(registry);
}

} // namespace Game
