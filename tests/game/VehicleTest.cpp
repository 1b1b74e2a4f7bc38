/*
 * Runs the construction vehicles one at a time, outside a real building step. A test builds the
 * vehicle from bare objects, hands it step arguments in Initialize, calls StartVehicle where the
 * behaviour needs it, and then moves objects or raises hold events while frames run. The results
 * are read from the scene, such as clipped land, sunken stacks, emission and colliders, or from
 * the number of plays on an audio source. Sound tests must call StartSounds before they raise
 * anything that plays.
 */
#include <gtest/gtest.h>

#include "framework/audio/AudioManager.h"
#include "framework/boot/MainManager.h"
#include "game/construction/Floor.h"
#include "game/construction/StepArgs.h"
#include "game/level/Level.h"
#include "game/vehicles/Bulldozer.h"
#include "game/vehicles/Destroyer.h"
#include "game/vehicles/ParquetVehicle.h"
#include "game/vehicles/StoneFiller.h"
#include "game/vehicles/WallBuilder.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplinePath.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// Vehicles on their own in the test house's level, with a straight 10-unit land along x.
class VehicleTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Boot();
        engine::Object& ground = Make("Land");
        path = &ground.AddComponent<spline::SplinePath>();
        // A straight line of 10 units makes the share easy to read from a position: x = 5 is 0.5
        // of the land.
        path->SetPoints({ { 0, 0, 0 }, { 10, 0, 0 } });
        land = &ground.AddComponent<spline::SplineMesh>();
        land->SetSpline(path);
    }

    // An audio manager on the hub, so that the sounds the vehicles ask for can be counted.
    void StartSounds()
    {
        auto& list = static_cast<KV::ScriptableAudio&>(
            Engine().GetAssets().Add("TestSounds", std::make_unique<KV::ScriptableAudio>()));
        // The list gets a record for every audio id, so a lookup by id finds one whichever sound a
        // vehicle asks for.
        list.audioData.resize(KV::AudioIDCount);
        for (auto& record : list.audioData)
            record.clip = "Clip";
        audio = &Make("Audio").AddComponent<KV::AudioManager>();
        audio->scriptableAudio = &list;
        // The vehicles reach the sounds through the main manager, so the new audio manager has to
        // be registered there.
        KV::MainManager::Instance().audioManager = audio;
        audio->Initialize();
    }

    // Counts the calls on the id's own source. Needs StartSounds first, as the audio pointer is
    // null until then.
    size_t Plays(KV::AudioID id) { return audio->Find(id)->source->Calls().size(); }

    void Bus(EventTypes type) { KV::MainManager::Instance().EventManager().InvokeEvent(type, nullptr); }

    spline::SplinePath* path = nullptr;
    spline::SplineMesh* land = nullptr;
    KV::AudioManager* audio = nullptr;
};

// The cases lie below, inside and above the range from 0 to 1. A curve value of 0.25 gives a scale
// of 1 + 2 × 0.25 = 1.5 and a z of 0.5, while -1 rests at the smallest size and 2 at the largest.
TEST_F(VehicleTest, TheMoundFollowsItsCurveClampedToItsTwoEnds)
{
    struct Case {
        float curve;
        float share;
    };
    for (Case c : { Case { -1.0f, 0.0f }, Case { 0.25f, 0.25f }, Case { 2.0f, 1.0f } }) {
        SCOPED_TRACE(c.curve);
        engine::Object& object = Make("Bulldozer");
        auto& dozer = object.AddComponent<Game::Bulldozer>();
        engine::Object& blade = Make("Blade", &object.GetTransform());
        engine::Object& mound = Make("Mound", &object.GetTransform());
        object.GetTransform().SetPosition({ 5, 0, 0 });
        dozer.digPoint = &blade.GetTransform();
        dozer.roll = &mound.GetTransform();
        // Both keys have the same value, so the curve is flat and the result does not depend on
        // how far the bulldozer has come.
        dozer.rollSizeCurve = engine::AnimationCurve::Linear(0, c.curve, 1, c.curve);
        dozer.minSize = glm::vec3(1.0f);
        dozer.maxSize = glm::vec3(3.0f);
        dozer.maxPosition = { 0, 0, 2 };
        Game::BulldozerStepArgs args;
        args.Land = land;
        dozer.Initialize(&args);
        dozer.StartVehicle();
        RunFrames(1);
        EXPECT_NEAR(land->ClipFrom(), 0.5, 1e-3) << "the land passed disappears";
        EXPECT_NEAR(mound.GetTransform().LocalScale().x, 1.0f + 2.0f * c.share, 1e-4);
        EXPECT_NEAR(mound.GetTransform().LocalPosition().z, 2.0f * c.share, 1e-4);
        // The arguments live on this pass's stack, so the vehicle is stopped and destroyed before
        // they go out of scope.
        dozer.StopVehicle();
        engine::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(VehicleTest, ParquetSinksOnePieceAPlacedTileAndANewStepRestoresTheStack)
{
    engine::Object& object = Make("Parquet");
    object.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    engine::Object& stack = Make("Stack", &object.GetTransform());
    stack.GetTransform().SetLocalPosition({ 0, 1, 0 });
    auto& vehicle = object.AddComponent<Game::ParquetVehicle>();
    vehicle.parquetTrigger = &trigger;
    vehicle.parquetId = KV::PoolID::IronBarStack;
    vehicle.stackPoint = &stack.GetTransform();
    vehicle.stackOffset = 0.25f;
    Game::ParquetStepArgs args;
    // The length of the list decides how many pieces are stacked; its entries are left at their
    // defaults.
    args.Parquets.resize(2);
    vehicle.Initialize(&args);
    ASSERT_EQ(stack.GetTransform().ChildCount(), 2u);
    engine::Object& bottom = stack.GetTransform().GetChild(0).GetObject();
    EXPECT_EQ(stack.GetTransform().GetChild(1).LocalPosition().y, 0.25f);

    engine::Object& floorObject = Make("Floor");
    // Kept inactive while it is put together, so the vehicle cannot touch a half-built floor. It
    // is switched on after StartVehicle, when it already overlaps the trigger at the origin.
    floorObject.SetActive(false);
    floorObject.SetTag("Floor");
    floorObject.AddComponent<engine::BoxCollider>().SetTrigger(true);
    auto& floor = floorObject.AddComponent<Game::Floor>();
    floor.floors = { &Make("Tile", &floorObject.GetTransform()).GetTransform() };
    vehicle.StartVehicle();
    floorObject.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(bottom.ActiveSelf()) << "the bottom piece is laid";
    // The stack point started at 1 and one piece is 0.25 high, which leaves 0.75.
    EXPECT_FLOAT_EQ(stack.GetTransform().LocalPosition().y, 0.75f) << "the rest sinks by one piece";

    vehicle.StopVehicle();
    args.Parquets.resize(3);
    // Initialize has to return to the height first recorded. Taking the sunken 0.75 as the new
    // start would lower the stack with each step.
    vehicle.Initialize(&args);
    EXPECT_FLOAT_EQ(stack.GetTransform().LocalPosition().y, 1.0f) << "the stack point is back where it started";
}

TEST_F(VehicleTest, StonesFallOnlyOverTheGround)
{
    engine::Object& truck = Make("Truck");
    auto& follower = truck.AddComponent<spline::SplineFollower>();
    follower.SetSpline(path);
    engine::Object& object = Make("Filler", &truck.GetTransform());
    auto& stones = object.AddComponent<engine::ParticleSystem>();
    // Emission starts off, so finding it on later shows that the filler has found ground.
    stones.SetEmissionEnabled(false);
    engine::Object& fall = Make("Fall", &object.GetTransform());
    auto& filler = object.AddComponent<Game::StoneFiller>();
    filler.stones = &stones;
    filler.stoneFallPoint = &fall.GetTransform();
    // A bit mask again: bit 3 matches the layer given to the ground below.
    filler.groundLayer = 1u << 3;
    engine::Object& ground = Make("Ground");
    ground.SetLayer(3);
    ground.GetTransform().SetPosition({ 0, -2, 0 });
    // Centred at y -2 with a height of 1, the box has its top at -1.5, under the fall point, and
    // reaches 1 unit to either side.
    ground.AddComponent<engine::BoxCollider>().SetSize({ 2, 1, 2 });
    Game::StoneFillerStepArgs args;
    args.Land = land;
    filler.Initialize(&args);
    filler.StartVehicle();
    RunFrames(1);
    EXPECT_TRUE(stones.EmissionEnabled());
    // At x = 6 the box covers 5 to 7, well away from the fall point near 0.
    ground.GetTransform().SetPosition({ 6, -2, 0 });
    RunFrames(1);
    EXPECT_FALSE(stones.EmissionEnabled());
    // The ground goes back to where it counted before, so the layer is the one thing that differs
    // from the first check.
    ground.SetLayer(0);
    ground.GetTransform().SetPosition({ 0, -2, 0 });
    RunFrames(1);
    EXPECT_FALSE(stones.EmissionEnabled()) << "ground on another layer does not count";
}

TEST_F(VehicleTest, TheWallBuilderSoundsAtItsRateWhileHeldAndAQuickPressAgainWaitsForIt)
{
    StartSounds();
    auto& builder = Make("Builder").AddComponent<Game::WallBuilder>();
    builder.haveSound = true;
    builder.soundId = KV::AudioID::RockSmash1; // the running step's own builder sounds another
    builder.soundRate = 0.5f;
    builder.Initialize(nullptr);
    builder.StartVehicle();
    Bus(EventTypes::OnHoldStart);
    EXPECT_EQ(Plays(builder.soundId), 1u) << "at once on the first hold";
    // With a rate of 0.5 the plays fall at 0, 0.5 and 1.0 seconds; the extra 0.05 keeps the last
    // of them clear of frame rounding.
    RunSeconds(1.05);
    EXPECT_EQ(Plays(builder.soundId), 3u);
    Bus(EventTypes::OnHoldFinish);
    // Longer than the rate, so a sound still running on would be heard, and the next hold is free
    // to sound at once.
    RunSeconds(0.6);
    EXPECT_EQ(Plays(builder.soundId), 3u) << "silent once released";
    Bus(EventTypes::OnHoldStart);
    EXPECT_EQ(Plays(builder.soundId), 4u);
    // Released and pressed again with no frame between, so no time has passed since the fourth
    // play and the rate must hold the fifth back.
    Bus(EventTypes::OnHoldFinish);
    Bus(EventTypes::OnHoldStart);
    EXPECT_EQ(Plays(builder.soundId), 4u) << "a press within the rate waits for it";
    builder.StopVehicle();
}

TEST_F(VehicleTest, TheDestroyerBreaksEveryPieceButSoundsAtMostOncePerRate)
{
    StartSounds();
    engine::Object& object = Make("Destroyer");
    object.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& wrecker = object.AddComponent<engine::BoxCollider>();
    wrecker.SetTrigger(true);
    auto& destroyer = object.AddComponent<Game::Destroyer>();
    destroyer.myCollider = &wrecker;
    destroyer.targetTag = "Wall";
    destroyer.destroySounds = { KV::AudioID::RockSmash1 };
    destroyer.soundRate = 0.5f;
    std::vector<engine::BoxCollider*> pieces;
    // Builds a piece at the given x and records its collider, so pieces[i] follows the order of
    // the calls.
    auto piece = [&](float x) {
        engine::Object& wall = Make("Piece");
        wall.SetTag("Wall");
        wall.GetTransform().SetPosition({ x, 0, 0 });
        wall.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& collider = wall.AddComponent<engine::BoxCollider>();
        collider.SetTrigger(true);
        pieces.push_back(&collider);
        return &wall;
    };
    // The first two overlap the wrecker at the origin, while the third waits at 5, out of its
    // reach.
    piece(0.0f);
    piece(0.2f);
    engine::Object* far = piece(5.0f);
    destroyer.Initialize(nullptr);
    destroyer.StartVehicle();
    RunFrames(2);
    // A broken piece stops being a trigger and becomes a solid body, which is how the test tells
    // it from a standing one.
    EXPECT_FALSE(pieces[0]->IsTrigger());
    EXPECT_FALSE(pieces[1]->IsTrigger());
    EXPECT_EQ(Plays(KV::AudioID::RockSmash1), 1u) << "two pieces at once, one sound";
    // Outlasts the rate of 0.5, so the third piece may sound again when it is moved into the
    // wrecker.
    RunSeconds(0.6);
    far->GetTransform().SetPosition({ 0, 0, 0 });
    RunFrames(2);
    EXPECT_FALSE(pieces[2]->IsTrigger());
    EXPECT_EQ(Plays(KV::AudioID::RockSmash1), 2u);
}

TEST_F(VehicleTest, PowerUpsAlreadyRunningShowTheirEffectsWhenAVehicleStarts)
{
    struct Case {
        float multiplier;
        bool unlimited;
        bool speedFx;
        bool staminaFx;
    };
    // One controller serves the four cases and must be on the running level before a builder is
    // initialized, as that is where the builder finds it.
    auto& data = Find("/House").AddComponent<Game::PlayerDataController>();
    Game::Level::Running()->SetPlayerData(&data);
    for (Case c : { Case { 1.0f, false, false, false }, Case { 1.5f, false, true, false },
             Case { 1.0f, true, false, true }, Case { 2.0f, true, true, true } }) {
        SCOPED_TRACE(testing::Message() << c.multiplier << c.unlimited);
        data.speedMultiplier = c.multiplier;
        data.unlimitedStamina = c.unlimited;
        engine::Object& object = Make("Builder");
        auto& speed = Make("Speed", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
        auto& stamina = Make("Stamina", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
        speed.SetEmissionEnabled(false);
        stamina.SetEmissionEnabled(false);
        auto& builder = object.AddComponent<Game::WallBuilder>();
        builder.speedFx = &speed;
        builder.staminaFx = &stamina;
        // No start event is raised here, so the effects can come on only if Initialize reads the
        // present state. A multiplier above 1 means speed: 1.5 and 2 show it, 1 does not.
        builder.Initialize(nullptr);
        EXPECT_EQ(speed.EmissionEnabled(), c.speedFx);
        EXPECT_EQ(stamina.EmissionEnabled(), c.staminaFx);
        // Both ends are raised in every case, so an end that arrives for an effect not showing
        // must leave it off.
        data.OnSpeedEnd.Raise();
        data.OnStaminaEnd.Raise();
        EXPECT_FALSE(speed.EmissionEnabled());
        EXPECT_FALSE(stamina.EmissionEnabled());
        // The controller outlives the builder, so the builder has to be gone before the next case
        // raises the same events.
        engine::Destroy(object);
        RunFrames(1);
    }
}

} // namespace
} // namespace gametest
