/*
 * Checks that the shipped Levels/House01 scene loads without errors or warnings and has the
 * floors, paths, vehicles and prefabs its steps refer to. SetUp builds a small hub by hand and
 * then empties the log, so the test's counts leave out the setup. The test walks floors and steps,
 * gathers the vehicles in a set, and afterwards creates an instance of each one's prefab.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/boot/EditorGameSettings.h"
#include "framework/boot/MainManager.h"
#include "game/GameInstall.h"
#include "game/construction/ConstructionManager.h"
#include "tests/support/EngineFixture.h"

namespace gametest {
namespace {

// The shipped first house, read from content/ as the game reads it.
class HouseContentTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Game::InstallGame(Engine());
        // A bare hub: the level's components reach the bus once they start.
        auto& settings = Engine().GetAssets().Add("BareSettings", std::make_unique<KV::EditorGameSettings>());
        auto& hub = TestScene().CreateObject("Hub").AddComponent<KV::MainManager>();
        hub.editorGameSettings = dynamic_cast<KV::EditorGameSettings*>(&settings);
        hub.Initialize();
        Log().Clear();
    }
};

TEST_F(HouseContentTest, House01IsTwoFloorsOfStepsWithTheirPathsVehiclesAndPrefabs)
{
    auto load = Engine().GetScenes().LoadSceneAsync("Levels/House01");
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    ASSERT_FALSE(load.Failed());
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Warning));

    auto* construction = Engine().GetScenes().FindFirst<Game::ConstructionManager>(true);
    ASSERT_NE(construction, nullptr);
    construction->GetFloors();
    ASSERT_EQ(construction->FloorCount(), 2);
    std::set<Game::ConstructionVehicles> vehicles;
    int steps = 0;
    int rewarded = 0;
    for (const auto& floor : construction->floors) {
        floor->GetSteps();
        for (const auto& step : floor->steps) {
            ++steps;
            // A set, so a vehicle shared by several steps counts once and the later minimum of
            // five means five different ones.
            vehicles.insert(step->vehicle);
            EXPECT_TRUE(step->path) << step->Step.stepName << " has no path";
            rewarded += step->Step.haveStepReward ? 1 : 0;
            auto name = Game::VehicleName(step->vehicle);
            // Must stop the test here, because the name is dereferenced on the next line.
            ASSERT_TRUE(name);
            EXPECT_TRUE(Engine().GetAssets().GetPrefab(std::string(*name)).IsValid()) << *name;
        }
    }
    // These are lower bounds, so the house can gain steps without breaking the test, while the
    // floor count above is exact.
    EXPECT_GE(steps, 5);
    EXPECT_GE(rewarded, 2) << "steps that pay the step reward";
    EXPECT_GE(vehicles.size(), 5u);
    // Added only after the size check, so None does not help to reach five. The loop below maps it
    // to the "VehiclePlayer" prefab.
    vehicles.insert(Game::ConstructionVehicles::None);
    for (Game::ConstructionVehicles vehicle : vehicles) {
        auto name = vehicle == Game::ConstructionVehicles::None ? std::string("VehiclePlayer")
                                                                : std::string(*Game::VehicleName(vehicle));
        EXPECT_NE(engine::Instantiate(Engine().GetAssets().GetPrefab(name)), nullptr) << name;
    }
    // Gives the new instances a frame to run before errors are counted again.
    RunFrames(1);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
    for (const char* upgrade : { "Speed", "Stamina", "Income" })
        EXPECT_NE(Engine().GetAssets().Get(upgrade), nullptr) << upgrade;
}

} // namespace
} // namespace gametest
