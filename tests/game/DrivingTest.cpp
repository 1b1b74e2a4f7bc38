/*
 * Covers what happens while the player drives: speed ramps, stamina, income along the path,
 * vehicle work, haptics and step animations. Every fixture test starts on the first step of a
 * booted level, sends presses, releases or bus events, and advances simulated time between checks.
 * Where no time is run between an event and its check, the effect has to happen inside the call.
 * Tuning values are changed through the shared assets that the game itself reads.
 */
#include <gtest/gtest.h>

#include "framework/boot/MainManager.h"
#include "game/character/IncomeWithSpline.h"
#include "game/construction/StepAnimation.h"
#include "game/effects/VibrateInterval.h"
#include "game/level/Level.h"
#include "game/vehicles/IronPlacer.h"
#include "platform/engine/input/Haptics.h"
#include "platform/engine/loop/Engine.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class DrivingTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Boot();
    }

    // Returns the loaded asset itself, not a copy, so a write to value is seen by the game. The
    // name must exist, as the result is dereferenced unchecked.
    KV::FloatVariable& Tunable(const char* name) { return *Engine().GetAssets().Get<KV::FloatVariable>(name); }

    void Bus(EventTypes type) { KV::MainManager::Instance().EventManager().InvokeEvent(type, nullptr); }

    // Holds until the character's stamina is exactly 0.
    void DrainStamina()
    {
        // A high cost empties the stamina quickly enough for the limit given to RunUntil.
        Tunable("StaminaCostPerSecond").value = 20.0f;
        Press();
        // The finger is still down on return, so callers release it themselves when they need to.
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Driver().Data()->CurrentStamina() == 0.0f; }, 120));
    }
};

TEST_F(DrivingTest, HoldingSpeedsUpToTheTopSpeedAndReleasingRampsDownFromWhereItWas)
{
    Game::VehicleCharacter& driver = Driver();
    Press();
    // Short enough to catch the character still accelerating, so the release starts from a speed
    // below the top one.
    RunSeconds(0.2);
    float reached = driver.CurrentSpeed();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, driver.Data()->Speed());
    Release();
    // After one frame the speed must be lower but not zero, which rules out both a sudden stop and
    // a jump up to top speed before slowing.
    RunFrames(1);
    EXPECT_GT(driver.CurrentSpeed(), 0.0f);
    EXPECT_LT(driver.CurrentSpeed(), reached);
    // Stamina is still used while slowing down, and no longer once stopped.
    EXPECT_TRUE(driver.UsesStamina());
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(driver.CurrentSpeed(), 0.0f);
    EXPECT_FALSE(driver.UsesStamina());
}

TEST_F(DrivingTest, HoldingWithNoStaminaLeftIsIgnoredUntilStaminaComesBack)
{
    DrainStamina();
    EXPECT_FALSE(BusLines("OnLowStaminaStart").empty());
    Release();
    Game::VehicleCharacter& driver = Driver();
    float slowing = driver.CurrentSpeed();
    // Still slowing down, stamina still 0: a new hold changes nothing.
    Press();
    // Confirms the press came before any stamina was regained; otherwise the checks below would
    // test an ordinary hold.
    ASSERT_FLOAT_EQ(driver.Data()->CurrentStamina(), 0.0f);
    EXPECT_TRUE(driver.IsStopped());
    RunFrames(3);
    // The finger is down, yet the speed keeps falling, so the ignored hold didn't interrupt the
    // slowdown.
    EXPECT_LT(driver.CurrentSpeed(), slowing);
    Release();
    RunSeconds(1.0);
    EXPECT_GT(driver.Data()->CurrentStamina(), 0.0f);
    Press();
    RunSeconds(0.1);
    EXPECT_GT(driver.CurrentSpeed(), 0.0f);
}

TEST_F(DrivingTest, StaminaRunningOutWhileHeldSlowsTheCharacterDown)
{
    DrainStamina();
    // The finger has stayed down since DrainStamina, so the stop comes from the empty stamina and
    // not from a release.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(Driver().CurrentSpeed(), 0.0f);
    EXPECT_FALSE(Driver().UsesStamina());
}

TEST_F(DrivingTest, ARewardedVideoStopsTheCharacterAtOnceWithNoFingerDown)
{
    Game::VehicleCharacter& driver = Driver();
    Press();
    RunSeconds(0.3);
    Bus(EventTypes::RewardedOpen);
    // Checked with no frame in between: both the character's own speed and that of its follower
    // must drop to zero inside the event.
    EXPECT_FLOAT_EQ(driver.CurrentSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(driver.follower->FollowSpeed(), 0.0f);
    float progress = driver.GetProgress();
    // No release was ever sent, so this also shows that the earlier press doesn't set the
    // character moving again.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(driver.GetProgress(), progress);
}

TEST_F(DrivingTest, EachStepReadsTheTopSpeedAndStaminaAnew)
{
    auto& speed = *Engine().GetAssets().Get<KV::UpgradeItemData>("Speed");
    speed.value = 6.5f;
    // The changed value is picked up when the next step starts, which happens inside this call.
    Construction().CompleteCurrentStep();
    EXPECT_FLOAT_EQ(Driver().Data()->Speed(), 6.5f);
}

TEST_F(DrivingTest, AnUpgradeBoughtDuringAStepOfALaterLevelReachesTheDriverAtOnce)
{
    Bus(EventTypes::LevelFinish);
    auto hud = Engine().GetScenes().UnloadSceneAsync("Hud");
    auto house = Engine().GetScenes().UnloadSceneAsync("House");
    // Unloading is asynchronous, so both scenes must be gone before the level is loaded again;
    // otherwise old and new objects would exist side by side.
    ASSERT_TRUE(RunUntil([&] { return hud.IsDone() && house.IsDone(); }));
    LoadLevel();
    auto& speed = *Engine().GetAssets().Get<KV::UpgradeItemData>("Speed");
    ASSERT_TRUE(speed.Upgrade(false));
    // No step change happens after the upgrade, so the running driver itself must have received
    // the new value.
    EXPECT_FLOAT_EQ(Driver().Data()->Speed(), speed.value);
}

TEST_F(DrivingTest, AStepStartsWithFullStaminaAndTheLowStateCleared)
{
    DrainStamina();
    Release();
    // Drops the events recorded so far, so the OnLowStaminaEnd found below can only come from the
    // new step.
    ClearTrace();
    Construction().CompleteCurrentStep();
    EXPECT_FALSE(Driver().Data()->LowStamina());
    EXPECT_FLOAT_EQ(Driver().Data()->StaminaPercent(), 1.0f);
    EXPECT_FALSE(BusLines("OnLowStaminaEnd").empty());
}

TEST_F(DrivingTest, CoveringSeveralMoneyLengthsInOneFramePaysOnce)
{
    Game::VehicleCharacter& driver = Driver();
    // 2.4 units of a 4-unit path in one frame, at one payment per unit.
    driver.follower->Restart(0.6);
    RunFrames(1);
    RunSeconds(1.5);
    auto paid = BusLines("CurrencyEarned");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FLOAT_EQ(paid[0]["args"]["changeAmount"], 10.0f);
    EXPECT_FLOAT_EQ(KV::MainManager::Instance().CurrencyManager().Balance(0), 10.0f);
}

TEST_F(DrivingTest, IncomeStartsCountingWhereTheCharacterStarts)
{
    Game::VehicleCharacter& driver = Driver();
    driver.follower->Restart(0.75);
    // The reset has to follow the move, with no frame in between. It takes 0.75 of the path as the
    // new starting point, so the distance jumped earns nothing.
    driver.GetComponent<Game::IncomeWithSpline>()->ResetForStep();
    RunSeconds(1.5);
    EXPECT_TRUE(BusLines("CurrencyEarned").empty());
}

TEST_F(DrivingTest, TheVehicleWorksOnlyWhileHeld)
{
    engine::Object& brick = Find("/House/Construction/Floor0/Walls/Brick");
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(Driver().GetProgress(), 0.0f);
    EXPECT_EQ(brick.GetTransform().LocalScale(), glm::vec3(0.0f));
    size_t ticks = engine::Haptics::Played().size();
    Press();
    RunSeconds(1.0);
    EXPECT_GT(brick.GetTransform().LocalScale().x, 0.0f);
    // Ticks every 0.25 s while held.
    size_t held = engine::Haptics::Played().size() - ticks;
    // One second at 0.25 s per tick gives four, or five when a tick also falls right at the start
    // of the hold.
    EXPECT_GE(held, 4u);
    EXPECT_LE(held, 5u);
    Release();
    RunSeconds(1.0);
    EXPECT_EQ(engine::Haptics::Played().size() - ticks, held);
}

TEST_F(DrivingTest, TheIronPlacerStartsEachStepWithOnlyTheBarsOfThatStep)
{
    Construction().CompleteCurrentStep();
    auto* placer = Driver().GetComponentInChildren<Game::IronPlacer>();
    ASSERT_NE(placer, nullptr);
    ASSERT_EQ(placer->stacks.size(), 2u);
    // Keeps hold of the first bar, since Initialize empties the list and the bar could no longer
    // be reached through it.
    engine::Ref<engine::Object> first = placer->stacks.front();
    placer->Initialize(nullptr);
    EXPECT_TRUE(placer->stacks.empty());
    EXPECT_FALSE(first->ActiveSelf());
    placer->SetStackCount(2);
    placer->RemoveIronFromStack();
    placer->RemoveIronFromStack();
    // One removal more than the two bars asked for: taking from an empty stack must do nothing.
    placer->RemoveIronFromStack();
    EXPECT_TRUE(placer->stacks.empty());
}

TEST_F(DrivingTest, ASpeedPowerUpActsAtOnceAndNeverPassesTheCap)
{
    Game::VehicleCharacter& driver = Driver();
    auto& data = Find("/House").AddComponent<Game::PlayerDataController>();
    Game::Level::Running()->SetPlayerData(&data);
    Press();
    RunSeconds(0.6);
    float cruising = driver.follower->FollowSpeed();
    data.speedMultiplier = 1.5f;
    Bus(EventTypes::SpeedPowerUpStart);
    // The event rescales the current speed on the spot, so a cruising speed of 4 would become 6 at
    // 1.5.
    EXPECT_FLOAT_EQ(driver.follower->FollowSpeed(), cruising * 1.5f);
    data.speedMultiplier = 100.0f;
    Bus(EventTypes::SpeedPowerUpStart);
    // A factor of 100 would go far beyond maxSpeed, so the result must be the cap itself.
    EXPECT_FLOAT_EQ(driver.follower->FollowSpeed(), driver.maxSpeed);
}

TEST_F(DrivingTest, HitsWithinOneHapticIntervalTickOnce)
{
    auto* vibrate = Driver().GetComponentInChildren<Game::VibrateInterval>();
    ASSERT_NE(vibrate, nullptr);
    size_t before = engine::Haptics::Played().size();
    // All three hits come with no time passing between them, so they share one interval and only
    // the first may tick.
    for (int hit = 0; hit < 3; ++hit)
        vibrate->TryVibrateWithoutInput();
    EXPECT_EQ(engine::Haptics::Played().size() - before, 1u);
}

TEST_F(DrivingTest, AStepAnimationEndsWithTheRequiredPartAndCutsTheOtherShort)
{
    engine::Object& object = Find("/House/Construction/Floor0/Walls");
    auto& animation = object.AddComponent<Game::StepAnimation>();
    animation.scaleAnimation = true;
    animation.scaleDuration = 0.2f;
    // Only the scale part decides the end. It takes 0.2 s, while the mover at speed 1 is still on
    // its path.
    animation.checkScaleAnimationForEnd = true;
    animation.pathAnimation = true;
    animation.path = Find("/House/Construction/Floor0/Walls/Path").GetComponent<spline::SplinePath>();
    animation.speed = 1.0f;
    engine::Object& mover = Engine().GetScenes().CreateObject("Mover");
    animation.Initialize(&mover.GetTransform(), nullptr);
    int ended = 0;
    animation.OnAnimationsCompleted.Add(base::Event<>::Handler::From([&] { ++ended; }));
    animation.StartAnimation();
    RunSeconds(0.4);
    EXPECT_EQ(ended, 1);
    float cut = mover.GetTransform().Position().x;
    // The mover was stopped well short of 1 unit, and the further second shows that it neither
    // resumes nor reports the end again.
    EXPECT_LT(cut, 1.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, cut);
    EXPECT_EQ(ended, 1);
}

TEST(StepAnimationSpeed, IsZeroWhenTheFrameOrTheSpeedIsZero)
{
    // A zero frame time or speed would mean dividing by zero, so both give 0. In the last case 0.1
    // units in 0.02 s is 5 units per second, and against a speed of 5 that is 1.
    EXPECT_FLOAT_EQ(Game::StepAnimation::SpeedParameter(1.0f, 0.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Game::StepAnimation::SpeedParameter(1.0f, 0.02f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Game::StepAnimation::SpeedParameter(0.1f, 0.02f, 5.0f), 1.0f);
}

} // namespace
} // namespace gametest
