/*
 * Drives fields, plants and tractor tools through a booted level and checks what a player would
 * see: progress values, shader properties, fruit scale, particles and sound. Small builders
 * assemble each piece from bare objects with round numbers, so that expected values can be worked
 * out by hand. A check changes a position or raises a bus event, runs frames or seconds, and only
 * then reads the result, because the pieces react while the engine runs. Tools meet plants and
 * fields through trigger colliders and matching tags, so tags, triggers and starting positions
 * have to be set before the frames that bring them together. The grubber cases add a ground box
 * and a hoe on top of the same builders.
 */
#include <gtest/gtest.h>

#include "game/farming/FarmingLand.h"
#include "game/farming/Harvester.h"
#include "game/farming/HarvestingStepArgs.h"
#include "game/farming/Plant.h"
#include "game/farming/PlantStepLoad.h"
#include "game/farming/ProgressGroundStepLoadOperation.h"
#include "game/farming/TractorGrubber.h"
#include "game/farming/TractorWaterTank.h"
#include "game/level/Bus.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using Game::Farming::FarmingLand;
using Game::Farming::Plant;
using Game::Farming::Vegetable;

// Fields, plants and tractors on their own in the test house's level.
class FarmingTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Boot();
    }

    // A field from z 0 to z 10 unless told otherwise.
    FarmingLand& MakeLand(float startZ = 0.0f, float endZ = 10.0f, engine::Transform* parent = nullptr)
    {
        // A null parent puts the field at the top of the scene, where it is active at once. A
        // parent that is switched off keeps it hidden, which the restore case relies on.
        engine::Object& object = Make("Field", parent);
        // The grubber's targetTag has to equal this tag for the hoe to find the field.
        object.SetTag("Field");
        object.AddComponent<engine::Renderer>();
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        auto& land = object.AddComponent<FarmingLand>();
        land.start = &Make("Start", &object.GetTransform()).GetTransform();
        land.end = &Make("End", &object.GetTransform()).GetTransform();
        land.start->SetPosition({ 0, 0, startZ });
        land.end->SetPosition({ 0, 0, endZ });
        return land;
    }

    // A plant with one fruit growing over the second half of its growth.
    Plant& MakePlant(engine::Transform* parent = nullptr)
    {
        engine::Object& object = Make("Plant", parent);
        // Whole before it wakes, as a scene builds it.
        object.SetActive(false);
        object.SetTag("Crop");
        object.AddComponent<engine::Renderer>();
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        auto& plant = object.AddComponent<Plant>();
        // One second with a linear ease makes Growth() equal the seconds since watering, so 0.4 s
        // reads as about 0.4.
        plant.growingTime = 1.0f;
        plant.growingEase = tween::Ease::Linear;
        auto& fruit = Make("Fruit", &object.GetTransform()).AddComponent<Vegetable>();
        // The fruit maps plant growth 0.5 to 1 onto its own curve from 0 to 1. At growth 0.75 the
        // curve is read at 0.5 and gives 0.2 + 0.8 * 0.5 = 0.6; below 0.5 the fruit stays at 0.2.
        fruit.remap = { 0.5f, 1.0f };
        fruit.growCurve = engine::AnimationCurve::Linear(0, 0.2f, 1, 1);
        fruit.harvestScaleDuration = 0.4f;
        fruit.harvestScaleEase = tween::Ease::Linear;
        object.SetActive(true);
        return plant;
    }

    // The true argument also finds fruits that are switched off, as they are after a hidden
    // harvest is restored. The result is dereferenced unchecked, so the plant must have a fruit.
    static Vegetable& Fruit(Plant& plant) { return *plant.GetComponentInChildren<Vegetable>(true); }
    static float Scale(Vegetable& fruit) { return fruit.GetTransform().LocalScale().x; }

    // Reads the value back from the renderer's property block, which shows that the progress
    // reached the renderer and not just the component's own state. The owner needs a Renderer on
    // the same object.
    static float Shader(const engine::Component& owner, const char* property)
    {
        engine::MaterialPropertyBlock block;
        owner.GetComponent<engine::Renderer>()->GetPropertyBlock(block);
        return block.GetFloat(property);
    }

    // A kinematic body with a trigger, as the tools of the prefabs carry.
    engine::BoxCollider& Tool(engine::Object& object)
    {
        object.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
        return trigger;
    }

    // Within this class the plain name Bus means this method, so the game's bus is written with
    // its namespace.
    static void Bus(EventTypes type) { Game::Bus::Raise(type); }
};

TEST_F(FarmingTest, HoeingRunsFromTheStartOfAFieldAndSeedingFromItsEnd)
{
    // One tool position on one field; progress is the value expected for the chosen work, while
    // the other kind of work must stay at 0.
    struct Case {
        bool seed;
        float startZ, endZ;
        float pointZ;
        float progress;
    };
    // Hoeing counts from the start, (2.5 - 0) / 10 = 0.25, and seeding from the end, (10 - 7.5) /
    // 10 = 0.25. A tool before the start is clamped to 0, and equal ends must give 0 instead of a
    // division by zero.
    const std::vector<Case> cases = {
        { false, 0, 10, 2.5f, 0.25f },
        { false, 0, 10, -3.0f, 0.0f },
        { false, 0, 10, 0.0f, 0.0f }, // driving from the end back to the start leaves no dirt
        { true, 0, 10, 7.5f, 0.25f },
        { true, 0, 10, 0.0f, 1.0f },
        { false, 5, 5, 9.0f, 0.0f }, // a field without length never progresses
        { true, 5, 5, 1.0f, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << (c.seed ? "seed " : "hoe ") << c.startZ << "-" << c.endZ << " at " << c.pointZ);
        FarmingLand& land = MakeLand(c.startZ, c.endZ);
        engine::Object& point = Make("Tool");
        point.GetTransform().SetPosition({ 0, 0, c.pointZ });
        if (c.seed)
            land.StartSeed(&point.GetTransform());
        else
            land.StartHoe(&point.GetTransform());
        RunFrames(1);
        EXPECT_FLOAT_EQ(c.seed ? land.SeedProgress() : land.DirtProgress(), c.progress);
        EXPECT_FLOAT_EQ(Shader(land, c.seed ? "_SeedProgress" : "_DirtProgress"), c.progress);
        EXPECT_FLOAT_EQ(c.seed ? land.DirtProgress() : land.SeedProgress(), 0.0f);
        // Applies only to the fields without length: they must not count as finished either.
        EXPECT_FALSE(c.startZ == c.endZ && (land.HoeFinished() || land.SeedFinished()));
        // Each case builds its own field and tool, and the frame after their removal keeps them
        // from reaching into the next case.
        engine::Destroy(land.GetObject());
        engine::Destroy(point);
        RunFrames(1);
    }
}

TEST_F(FarmingTest, AFieldFollowsTheToolBackUntilItIsFinishedAndThenKeepsIt)
{
    FarmingLand& land = MakeLand();
    engine::Object& point = Make("Hoe");
    point.GetTransform().SetPosition({ 0, 0, 6 });
    land.StartHoe(&point.GetTransform());
    RunFrames(1);
    point.GetTransform().SetPosition({ 0, 0, 3 });
    RunFrames(1);
    EXPECT_FLOAT_EQ(land.DirtProgress(), 0.3f) << "not finished: it goes back with the tool";
    // Position 12 lies beyond the end at 10, so progress stops at 1 and the field is finished.
    point.GetTransform().SetPosition({ 0, 0, 12 });
    RunFrames(1);
    EXPECT_TRUE(land.HoeFinished());
    point.GetTransform().SetPosition({ 0, 0, 1 });
    // Hoeing a finished field again from position 1 would give 0.1 if the field still followed the
    // tool.
    land.StartHoe(&point.GetTransform());
    RunFrames(1);
    EXPECT_FLOAT_EQ(land.DirtProgress(), 1.0f);
}

// Fields and plants of a finished step are restored while their step is still hidden.
TEST_F(FarmingTest, WorkRestoredWhileHiddenShowsOnceTheStepIsShown)
{
    engine::Object& step = Make("Step");
    // The step is switched off before anything is put in it, so the loads below run on objects
    // that have not been active yet.
    step.SetActive(false);
    auto& ground = Make("Ground", &step.GetTransform()).AddComponent<Game::ProgressGroundStepLoadOperation>();
    FarmingLand& land = MakeLand(0, 10, &ground.GetTransform());
    // Only the seed flag is set, which is why the dirt progress is expected to stay at 0.
    ground.setFullSeed = true;
    auto& watered = Make("Watered", &step.GetTransform()).AddComponent<Game::IrrigationStepLoad>();
    Plant& grown = MakePlant(&watered.GetTransform());
    auto& harvested = Make("Harvested", &step.GetTransform()).AddComponent<Game::HarvestStepLoad>();
    Plant& picked = MakePlant(&harvested.GetTransform());

    ground.LoadStep();
    watered.LoadStep();
    harvested.LoadStep();
    step.SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shader(land, "_SeedProgress"), 1.0f);
    EXPECT_FLOAT_EQ(Shader(land, "_DirtProgress"), 0.0f) << "only what the operation restores";
    EXPECT_TRUE(land.SeedFinished());
    EXPECT_FLOAT_EQ(Shader(grown, "_Grow"), 1.0f);
    EXPECT_FLOAT_EQ(Scale(Fruit(grown)), 1.0f);
    EXPECT_FALSE(grown.IsGrowing()) << "a tank passing later still waters it";
    EXPECT_TRUE(picked.IsHarvested());
    EXPECT_FALSE(Fruit(picked).GetObject().ActiveSelf());
}

TEST_F(FarmingTest, APlantGrowsOnceAndItsFruitOverItsOwnPartOfTheGrowth)
{
    Plant& plant = MakePlant();
    RunFrames(1);
    Vegetable& fruit = Fruit(plant);
    EXPECT_FLOAT_EQ(Scale(fruit), 0.2f) << "a seed shows the fruit's curve at 0";
    plant.StartGrowing();
    RunSeconds(0.4);
    plant.StartGrowing();
    EXPECT_NEAR(plant.Growth(), 0.4f, 0.03f) << "a second watering does not start over";
    EXPECT_FLOAT_EQ(Scale(fruit), 0.2f) << "the fruit waits for half the growth";
    RunSeconds(0.35);
    // About 0.75 s have passed. The expected scale is worked out from the actual growth, so frame
    // rounding does not matter and the tolerance can be tight.
    EXPECT_NEAR(Scale(fruit), 0.2f + 0.8f * (plant.Growth() - 0.5f) / 0.5f, 1e-4);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(plant.Growth(), 1.0f);
    EXPECT_FLOAT_EQ(Shader(plant, "_Grow"), 1.0f);
    EXPECT_FLOAT_EQ(Scale(fruit), 1.0f);
}

TEST_F(FarmingTest, APlantHarvestedTwiceShrinksOnceAndAHarvesterMeetingItTwiceCountsTwo)
{
    Plant& plant = MakePlant();
    plant.GrowFull();
    Vegetable& fruit = Fruit(plant);
    engine::Object& object = Make("Harvester");
    // Starts clear of the plant at the origin, so that contact begins only after the harvester is
    // initialized and started.
    object.GetTransform().SetPosition({ 0, 0, -5 });
    auto& trigger = Tool(object);
    auto& burst = object.AddComponent<engine::ParticleSystem>();
    auto& body = object.AddComponent<engine::Renderer>();
    auto& bin = object.AddComponent<Game::ProgressWithObjects>();
    auto& harvester = object.AddComponent<Game::Harvester>();
    harvester.targetTag = "Crop";
    harvester.harvestTrigger = &trigger;
    harvester.progress = &bin;
    harvester.harvester = &body;
    harvester.fx = { &burst };
    harvester.fxEmitTime = 0.3f;
    harvester.bulgeDuration = 0.1f;
    Game::HarvestingStepArgs args;
    args.PlantCount = 4;
    harvester.Initialize(&args);
    EXPECT_FLOAT_EQ(bin.maxValue, 4.0f);
    EXPECT_FALSE(burst.EmissionEnabled());
    harvester.StartVehicle();

    object.GetTransform().SetPosition({ 0, 0, 0 });
    RunFrames(2);
    EXPECT_TRUE(plant.IsHarvested());
    EXPECT_TRUE(burst.EmissionEnabled());
    // Half of the 0.1 s bulge, where the pulse must be visible.
    RunSeconds(0.05);
    EXPECT_GT(harvester.Activation(), 0.0f) << "the body pulses";
    // About 0.2 s of the 0.4 s shrink have now passed, so the fruit is near half size.
    RunSeconds(0.15);
    float shrinking = Scale(fruit);
    EXPECT_LT(shrinking, 1.0f);
    EXPECT_GT(shrinking, 0.0f);

    // Out and back in: counted again, but the fruit goes on shrinking from where it was.
    object.GetTransform().SetPosition({ 0, 0, -5 });
    RunFrames(2);
    object.GetTransform().SetPosition({ 0, 0, 0 });
    RunFrames(2);
    EXPECT_EQ(harvester.PlantCount(), 2);
    EXPECT_FLOAT_EQ(bin.currentProgress, 2.0f);
    EXPECT_LE(Scale(fruit), shrinking);
    // Enough to finish the first shrink. One begun again at the second contact would still be part
    // way.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Scale(fruit), 0.0f) << "shrunk once, in its own time";
    EXPECT_FALSE(burst.EmissionEnabled()) << "the burst ends after its time";
    EXPECT_FLOAT_EQ(harvester.Activation(), 0.0f) << "the pulse falls back";

    // This plant was already harvested by contact, so its fruit stays active at scale 0, unlike
    // the restored plant whose fruit is switched off.
    plant.HarvestFull();
    EXPECT_TRUE(fruit.GetObject().ActiveSelf()) << "restoring a harvested plant leaves its fruits as they are";
    harvester.Initialize(&args);
    EXPECT_EQ(harvester.PlantCount(), 0);
    EXPECT_FLOAT_EQ(bin.currentProgress, 0.0f);
}

TEST_F(FarmingTest, TheTankWatersAPlantOnceItHasPassedOverIt)
{
    Plant& plant = MakePlant();
    engine::Object& object = Make("Tank");
    object.GetTransform().SetPosition({ 0, 0, -5 });
    auto& trigger = Tool(object);
    auto& tank = object.AddComponent<Game::TractorWaterTank>();
    tank.targetTag = "Crop";
    tank.waterTrigger = &trigger;
    tank.Initialize(nullptr);
    tank.StartVehicle();
    object.GetTransform().SetPosition({ 0, 0, 0 });
    RunFrames(2);
    EXPECT_FALSE(plant.IsGrowing()) << "reaching it is not enough";
    // Moving out the far side ends the contact, and that is what starts the watering.
    object.GetTransform().SetPosition({ 0, 0, 5 });
    RunFrames(2);
    EXPECT_TRUE(plant.IsGrowing());
}

// A grubber over ground on the physics layer 3, with its hoe on a 0.5 s move.
class GrubberTest : public FarmingTest {
protected:
    void SetUp() override
    {
        FarmingTest::SetUp();
        engine::Object& groundObject = Make("Ground");
        groundObject.SetLayer(3);
        groundObject.GetTransform().SetPosition({ 0, -1, 0 });
        groundObject.AddComponent<engine::BoxCollider>().SetSize({ 4, 1, 4 });
        ground = &groundObject;
        tractor = &Make("Grubber");
        hoe = &Make("Hoe", &tractor->GetTransform());
        engine::Object& tip = Make("HoePoint", &hoe->GetTransform());
        dirt = &tractor->AddComponent<engine::ParticleSystem>();
        sound = &tractor->AddComponent<engine::AudioSource>();
        sound->SetLoop(true);
        grubber = &tractor->AddComponent<Game::TractorGrubber>();
        grubber->hoePoint = &tip.GetTransform();
        grubber->hoe = &hoe->GetTransform();
        grubber->minY = 0.0f;
        grubber->maxY = 1.0f;
        grubber->duration = 0.5f;
        // A bit mask, not an index: layer 3 is bit 3, so the value is 8 and must match the
        // ground's SetLayer(3).
        grubber->groundLayer = 1u << 3;
        grubber->dirtEffects = { dirt };
        grubber->sound = sound;
    }

    // The ground box is 4 wide around x 0, so x 10 is well off it.
    void Over(bool overGround) { tractor->GetTransform().SetPosition({ overGround ? 0.0f : 10.0f, 0, 0 }); }
    // Local height, so moving the tractor does not affect it: minY is the lowered hoe and maxY the
    // raised one.
    float HoeHeight() const { return hoe->GetTransform().LocalPosition().y; }

    // Plain pointers into the running scenes, set anew by SetUp; the fixture does not own them.
    engine::Object* ground = nullptr;
    engine::Object* tractor = nullptr;
    engine::Object* hoe = nullptr;
    engine::ParticleSystem* dirt = nullptr;
    engine::AudioSource* sound = nullptr;
    Game::TractorGrubber* grubber = nullptr;
};

TEST_F(GrubberTest, TheHoeWorksOnlyOverTheGroundAndTheSoundOnlyWhileHeldThere)
{
    Over(false);
    grubber->Initialize(nullptr);
    grubber->StartVehicle();
    // Slightly longer than the 0.5 s move, so the hoe has surely arrived.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(HoeHeight(), 1.0f);
    EXPECT_FALSE(dirt->EmissionEnabled());

    Over(true);
    RunFrames(1);
    EXPECT_TRUE(grubber->Working());
    EXPECT_TRUE(dirt->EmissionEnabled());
    EXPECT_FALSE(sound->IsPlaying()) << "nobody holds";
    Bus(EventTypes::OnHoldStart);
    RunFrames(1);
    EXPECT_TRUE(sound->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(HoeHeight(), 0.0f);

    // Off the field mid-way: tool, dust, haptics and sound stop in the same frame.
    Over(false);
    RunFrames(1);
    EXPECT_FALSE(grubber->Working());
    EXPECT_FALSE(dirt->EmissionEnabled());
    EXPECT_FALSE(sound->IsPlaying());
    RunSeconds(0.2);
    EXPECT_GT(HoeHeight(), 0.0f);
    EXPECT_LT(HoeHeight(), 1.0f) << "the hoe rises over its move";
}

TEST_F(GrubberTest, APooledGrubberStoppedAtWorkLowersItsHoeAgainInItsNextStep)
{
    Over(true);
    grubber->Initialize(nullptr);
    grubber->StartVehicle();
    Bus(EventTypes::OnHoldStart);
    RunSeconds(0.6);
    // The rest proves something only if the hoe was really down when the vehicle stopped.
    ASSERT_FLOAT_EQ(HoeHeight(), 0.0f);
    // The hold is not released first, so the held state has to be dropped between the steps for
    // the sound to stay off below.
    grubber->StopVehicle();

    // The next step starts over the ground too.
    grubber->Initialize(nullptr);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(HoeHeight(), 1.0f) << "a new step starts with the hoe up";
    grubber->StartVehicle();
    RunSeconds(0.6);
    EXPECT_TRUE(grubber->Working());
    EXPECT_FLOAT_EQ(HoeHeight(), 0.0f);
    EXPECT_TRUE(dirt->EmissionEnabled());
    EXPECT_FALSE(sound->IsPlaying()) << "the last step's finger is not on the screen";
}

TEST_F(GrubberTest, TheHoeTellsTheFieldItMeetsWhereItIs)
{
    FarmingLand& land = MakeLand(-2, 2);
    land.GetObject().SetActive(false);
    grubber->targetTag = "Field";
    grubber->hoeTrigger = &Tool(*tractor);
    Over(true);
    grubber->Initialize(nullptr);
    grubber->StartVehicle();
    // The field appears only now, so the contact begins with the grubber already running. The hoe
    // point is at z 0 on a field from -2 to 2, giving (0 + 2) / 4 = 0.5.
    land.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(land.DirtProgress(), 0.5f);
    EXPECT_FLOAT_EQ(land.SeedProgress(), 0.0f);
}

} // namespace
} // namespace gametest
