/*
 * Tells the component registry about the gameplay types through one static Describe call per type.
 * Each class keeps its own description, where it gives its registered name and the fields scene
 * data can fill, so this list decides only which types are passed on and in what order. A new
 * component therefore needs both a Describe of its own and a line here.
 */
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

// Keeps no state of its own: everything goes into the registry passed in, and the calls run
// strictly from top to bottom.
void RegisterGameTypes(engine::ComponentRegistry& registry)
{
    Initializer::Describe(registry);
    Level::Describe(registry);
    ConstructionManager::Describe(registry);
    // FloorController, like several types below, has no header of its own name among the includes
    // and is declared through another one. Check for such types before removing an include that
    // looks unused.
    FloorController::Describe(registry);
    HouseFinisher::Describe(registry);
    FloorStepData::Describe(registry);
    FloorStep::Describe(registry);
    BulldozerStep::Describe(registry);
    StoneFillerStep::Describe(registry);
    ParquetStep::Describe(registry);
    IronPlacementStep::Describe(registry);
    StepFinisher::Describe(registry);
    StepAnimation::Describe(registry);
    // The base comes before FloorStepLoad and PropStepLoadOperation, which derive from it. Keep a
    // base above its subclasses when adding operations.
    StepLoadOperation::Describe(registry);
    FloorStepLoad::Describe(registry);
    PoolLadderLoad::Describe(registry);
    PropStepLoadOperation::Describe(registry);
    // Goes before AutoMoveCharacter, whose description names this type as its base and adds only
    // its speed and vibration fields. The vehicle id, vehicle and follower are described here
    // once.
    SplineCharacter::Describe(registry);
    VehicleCharacter::Describe(registry);
    AutoMoveCharacter::Describe(registry);
    // All five described fields are references to data held elsewhere. Each may be left empty, and
    // the component then reads that value as 0.
    CharacterData::Describe(registry);
    IncomeWithSpline::Describe(registry);
    // SplineCharacter, described above, already has a field that refers to this type. A field may
    // thus point to a type that comes later in the list, whereas the bases seen here come first.
    ConstructionVehicle::Describe(registry);
    Bulldozer::Describe(registry);
    CementVehicle::Describe(registry);
    ConcreteSmoothing::Describe(registry);
    Destroyer::Describe(registry);
    DysfunctionalVehicle::Describe(registry);
    IronPlacer::Describe(registry);
    JackHammer::Describe(registry);
    ParquetTextureData::Describe(registry);
    ShopTutorial::Describe(registry);
    WallColorData::Describe(registry);
    PaintVehicle::Describe(registry);
    ParquetVehicle::Describe(registry);
    PropPlacer::Describe(registry);
    StoneFiller::Describe(registry);
    WallBuilder::Describe(registry);
    HiddenObject::Describe(registry);
    WallGenerator::Describe(registry);
    HiddenObjectList::Describe(registry);
    Floor::Describe(registry);
    ProgressObject::Describe(registry);
    ProgressWithObjects::Describe(registry);
    HouseBreaker::Describe(registry);
    DestroyZone::Describe(registry);
    PositionRandomizer::Describe(registry);
    IronBar::Describe(registry);
    // Another type that is referred to before it is described: AutoMoveCharacter holds an optional
    // reference to it.
    VibrateInterval::Describe(registry);
    LowStaminaEffect::Describe(registry);
    PostProcessEffects::Describe(registry);
    StepProgress::Describe(registry);
    ChapterProgressBar::Describe(registry);
    // Scene data can fill the speed multiplier and the unlimited stamina flag, but the component's
    // Initialize sets them back to 1 and false, so values from a scene do not last beyond that
    // call.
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
    // These three types live in the nested Farming namespace and need the qualifier; the tractor,
    // harvester and step types after them are named directly in Game.
    Farming::FarmingLand::Describe(registry);
    Farming::Vegetable::Describe(registry);
    Farming::Plant::Describe(registry);
    TractorGrubber::Describe(registry);
    TractorSeedPlanter::Describe(registry);
    TractorWaterTank::Describe(registry);
    Harvester::Describe(registry);
    HarvestingStep::Describe(registry);
    ProgressGroundStepLoadOperation::Describe(registry);
    // This type and HarvestStepLoad also reach this list through a header with another name.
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
