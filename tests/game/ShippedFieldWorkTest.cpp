/*
 * Plays shipped levels from start to finish, or from a saved position, and checks what the work
 * leaves in the scene. SetUp builds a hub with the shipped pools and currencies; Load brings in a
 * level next to the interface scene, and Build goes on to drive each step to its end. Tests for
 * resumed play write the saved floor or step first and then call Load, because the level picks up
 * its position while starting. The checks read water height, hose parents and the state of fields
 * and plants.
 */
#include <gtest/gtest.h>

#include "framework/boot/EditorGameSettings.h"
#include "framework/boot/KVSceneBehaviour.h"
#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/pools/PoolingManager.h"
#include "game/GameInstall.h"
#include "game/construction/ConstructionManager.h"
#include "game/farming/FarmingLand.h"
#include "game/farming/Harvester.h"
#include "game/farming/Plant.h"
#include "game/level/Bus.h"
#include "game/water/Water.h"
#include "game/water/WaterStep.h"
#include "platform/engine/loop/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShippedContent.h"

namespace gametest {
namespace {

// The shipped pool house and farm, played step by step on a hub with the shipped pools: what
// the vehicles leave behind is what a player sees.
class ShippedFieldWorkTest : public support::EngineFixture {
protected:
    std::filesystem::path ContentDir() const override { return support::ShippedContent(); }

    void SetUp() override
    {
        EngineFixture::SetUp();
        Game::InstallGame(Engine());
        // Default settings are added under their own name, so the hub runs on these and not on
        // shipped ones.
        auto& settings = Engine().GetAssets().Add("BareSettings", std::make_unique<KV::EditorGameSettings>());
        engine::Object& hubObject = TestScene().CreateObject("Hub");
        auto& hub = hubObject.AddComponent<KV::MainManager>();
        engine::Object& pools = TestScene().CreateObject("Pools", &hubObject.GetTransform());
        auto& pooling = pools.AddComponent<KV::PoolingManager>();
        // The cast gives null if the asset is of another type, so a change to the shipped asset
        // shows up as a hub without pooling data.
        pooling.poolingData = dynamic_cast<KV::ScriptablePooling*>(Engine().GetAssets().Get("Pools"));
        pooling.poolParent = &TestScene().CreateObject("Pool", &pools.GetTransform()).GetTransform();
        hub.editorGameSettings = dynamic_cast<KV::EditorGameSettings*>(&settings);
        hub.poolingManager = &pooling;
        hub.currencyManager =
            engine::Ref<KV::ICurrencyStore>(dynamic_cast<KV::CurrencyManager*>(Engine().GetAssets().Get("Currencies")));
        hub.currencyDropManager = &hubObject.AddComponent<KV::CurrencyDropManager>();
        // The hub is initialized last, once the references it works with are in place.
        hub.Initialize();
        // Messages from the setup are dropped, so the error count in Build covers the level alone.
        Log().Clear();
    }

    void TearDown() override
    {
        // The game is quit while the fixture still stands, and the base class cleans up after
        // that.
        Engine().Quit();
        EngineFixture::TearDown();
    }

    // The level with the game's interface, started as after a level load.
    Game::ConstructionManager* Load(const std::string& level)
    {
        // Both scenes are requested together, and starting waits until both are done, so that the
        // level and the interface can find each other.
        auto control = Engine().GetScenes().LoadSceneAsync("GameControl");
        auto load = Engine().GetScenes().LoadSceneAsync(level);
        EXPECT_TRUE(RunUntil([&] { return control.IsDone() && load.IsDone(); }));
        KV::KVSceneBehaviour::Initialize();
        RunFrames(1);
        // The result is null if the level holds no construction manager; callers check for it.
        return Engine().GetScenes().FindFirst<Game::ConstructionManager>(true);
    }

    // Loads the level and drives every step to its end, taking each step reward.
    Game::ConstructionManager& Build(const std::string& level)
    {
        Game::ConstructionManager* construction = Load(level);
        EXPECT_NE(construction, nullptr);
        // The condition does the playing as well as the checking: each time it is evaluated it
        // looks at the current step and gives it what it needs to move on.
        bool built = RunUntil(
            [&] {
                Game::FloorController* floor = construction->CurrentFloor();
                Game::FloorStep* step = floor ? floor->CurrentStep() : nullptr;
                // Having no current step is not yet the end. The house counts as built when the
                // floor index has reached the floor count, so a gap between two floors keeps the
                // loop going.
                if (!step) return construction->CurrentFloorIndex() >= construction->FloorCount();
                // A finished step waits for its reward to be taken, and raising the event stands
                // in for the player's press. Otherwise the vehicle's follower, if the step has
                // one, is kept at speed 8.
                if (step->CurrentState() == Game::FloorStep::State::Finished)
                    Game::Bus::Raise(EventTypes::OnTakeStepReward);
                else if (step->character && step->character->follower)
                    step->character->follower->SetFollowSpeed(8.0f);
                return false;
            },
            6000);
        // A level that gets stuck ends here at the limit of 6000, not in an endless loop.
        EXPECT_TRUE(built) << "the house was not finished";
        EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
            << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
        return *construction;
    }

    template<class T> std::vector<T*> All() { return Engine().GetScenes().FindAll<T>(true); }
};

TEST_F(ShippedFieldWorkTest, ThePoolHouseFillsItsPoolAndKeepsItsHose)
{
    Build("Levels/House04");
    auto waters = All<Game::Water>();
    ASSERT_EQ(waters.size(), 1u);
    // The step ends as the truck reaches the end of its path.
    Game::Water& pool = *waters[0];
    // The height as a share of the way from empty to full. With ends of -2 and 0, a surface at
    // -0.2 would give 1.8 / 2 = 0.9.
    float risen = (pool.GetTransform().LocalPosition().y - pool.minPos.y) / (pool.maxPos.y - pool.minPos.y);
    EXPECT_GT(risen, 0.85f);
    auto steps = All<Game::WaterStep>();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->hoseHead->Parent()->Name(), "Hose") << "the hose head is back on its hose";
}

TEST_F(ShippedFieldWorkTest, TheFarmIsHoedSownWateredAndHarvested)
{
    Build("Levels/Farm01");
    auto fields = All<Game::Farming::FarmingLand>();
    // An empty list would let the loop below pass without checking anything, so it is ruled out
    // first.
    ASSERT_FALSE(fields.empty());
    for (auto* field : fields) {
        EXPECT_TRUE(field->HoeFinished()) << field->GetObject().Path();
        EXPECT_TRUE(field->SeedFinished()) << field->GetObject().Path();
    }
    auto plants = All<Game::Farming::Plant>();
    ASSERT_FALSE(plants.empty());
    for (auto* plant : plants) {
        // Growing and harvested are separate flags: the first shows that watering took effect, the
        // second that the harvester passed.
        EXPECT_TRUE(plant->IsGrowing()) << plant->GetObject().Path();
        EXPECT_TRUE(plant->IsHarvested()) << plant->GetObject().Path();
    }
}

TEST_F(ShippedFieldWorkTest, ALevelLeftDuringTheWaterStepKeepsItsHoseHead)
{
    // Written before Load so that the level opens at this step. The cast below confirms that index
    // 2 is the water step.
    engine::Prefs().SetInt("CurrentStep", 2);
    Game::ConstructionManager* construction = Load("Levels/House04");
    ASSERT_NE(construction, nullptr);
    auto* step = dynamic_cast<Game::WaterStep*>(construction->CurrentFloor()->CurrentStep());
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->CurrentState(), Game::FloorStep::State::Started);
    // The pointer is kept so that the same head is looked up again after the level has been left.
    engine::Transform* head = step->hoseHead.Get();
    ASSERT_EQ(head->Parent()->Name(), "HoseHeadPoint") << "the vehicle carries it while the step runs";
    // Slow speed and few frames keep the vehicle on its way, so the level is left while the head
    // is still attached to it.
    step->character->follower->SetFollowSpeed(2.0f);
    RunFrames(20);
    // Back to the menu: the pools take their objects back.
    Game::Bus::Raise(EventTypes::LevelFinish);
    RunFrames(1);
    EXPECT_EQ(head->Parent()->Name(), "Hose");
    // Being back under the hose is not enough; the head must also belong to the level's scene
    // again and not to that of the pools.
    EXPECT_EQ(&head->GetObject().GetScene(), &step->GetObject().GetScene()) << "it goes with its level";
}

// A player who closed the game mid-way comes back to the work already done.
TEST_F(ShippedFieldWorkTest, AResumedPoolHouseShowsItsPoolFull)
{
    // The saved index says that floor 0 is done, so its water must stand at the top without any
    // step being played.
    engine::Prefs().SetInt("CurrentFloor", 1);
    Load("Levels/House04");
    auto waters = All<Game::Water>();
    ASSERT_EQ(waters.size(), 1u);
    EXPECT_NEAR(waters[0]->GetTransform().LocalPosition().y, waters[0]->maxPos.y, 1e-5);
}

TEST_F(ShippedFieldWorkTest, AFarmResumedAtItsHarvestShowsItsFieldWorkedAndItsCropGrown)
{
    // The steps before index 4 count as done and must be restored by loading alone, while the step
    // at 4 stays open.
    engine::Prefs().SetInt("CurrentStep", 4);
    Load("Levels/Farm01");
    for (auto* field : All<Game::Farming::FarmingLand>()) {
        EXPECT_TRUE(field->HoeFinished());
        EXPECT_TRUE(field->SeedFinished());
    }
    auto plants = All<Game::Farming::Plant>();
    ASSERT_FALSE(plants.empty());
    for (auto* plant : plants) {
        EXPECT_FLOAT_EQ(plant->Growth(), 1.0f);
        EXPECT_FALSE(plant->IsHarvested()) << "the harvest is still to do";
    }
}

} // namespace
} // namespace gametest
