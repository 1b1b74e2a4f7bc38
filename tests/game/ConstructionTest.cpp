/*
 * Follows a house through its floors and steps: saved indexes decide where Boot starts, completing
 * a step saves the next one, and finishing the last floor wins the level. Tests either complete
 * steps directly or hold the input so the character drives there, then read step states,
 * preferences and the recorded bus events. Restart or Kill followed by Boot checks that progress
 * survives. The house used here has two floors, and its first floor has two steps.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/boot/MainManager.h"
#include "framework/widgets/Localizer.h"
#include "game/construction/StepProgress.h"
#include "game/props/HiddenObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Slider.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using Game::FloorStep;

class ConstructionTest : public GameFixture {
protected:
    // Has to run before Boot, which picks the starting floor and step from these keys. A negative
    // argument leaves its key untouched.
    void Save(int floor, int step)
    {
        engine::Preferences& prefs = Engine().GetPreferences();
        if (floor >= 0) prefs.SetInt("CurrentFloor", floor);
        if (step >= 0) prefs.SetInt("CurrentStep", step);
    }

    // The comparison is exact, so a piece still growing towards full scale doesn't count as
    // revealed.
    bool Revealed(const std::string& path) { return Find(path).GetTransform().LocalScale() == glm::vec3(1.0f); }

    size_t Count(const std::string& event) const { return BusLines(event).size(); }
};

TEST_F(ConstructionTest, WithoutSavedKeysTheFirstStepOfTheFirstFloorStartsAndLaterFloorsAreHidden)
{
    Boot();
    EXPECT_EQ(Construction().CurrentFloorIndex(), 0);
    EXPECT_EQ(Step(0, 0).CurrentState(), FloorStep::State::Started);
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Inactive);
    EXPECT_FALSE(Floor(1).GetObject().ActiveSelf());
    auto starts = BusLines("OnStepStart");
    ASSERT_EQ(starts.size(), 1u);
    // The event numbers steps from 1, while Step() and the saved key count from 0.
    EXPECT_EQ(starts[0]["args"]["StepIndex"], 1);
}

TEST_F(ConstructionTest, ASavedStepLoadsTheEarlierStepsAndStartsFromTheSavedOne)
{
    Save(0, 1);
    Boot();
    // A step loaded as already built is Inactive, not Finished, yet its object stays active so
    // that its part of the house can be seen.
    EXPECT_EQ(Step(0, 0).CurrentState(), FloorStep::State::Inactive);
    EXPECT_TRUE(Step(0, 0).GetObject().ActiveSelf());
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Started);
    EXPECT_EQ(BusLines("OnStepStart").at(0)["args"]["StepIndex"], 2);
    // The bars belong to the saved step, which has only started, so they aren't shown yet.
    EXPECT_FALSE(Revealed("/House/Construction/Floor0/Iron/Bars/Bar0"));
}

TEST_F(ConstructionTest, ASavedStepEqualToTheStepCountCompletesTheFloorAtOnce)
{
    // Floor 0 has steps 0 and 1, so a saved 2 means both are done but the move to the next floor
    // was not yet stored.
    Save(0, 2);
    Boot();
    EXPECT_TRUE(Revealed("/House/Construction/Floor0/Iron/Bars/Bar0"));
    EXPECT_EQ(SavedInt("CurrentFloor"), 1);
    // The step key is removed along with the move, so a stale 2 can't be applied to floor 1.
    EXPECT_FALSE(Engine().GetPreferences().HasKey("CurrentStep"));
    EXPECT_EQ(Construction().CurrentFloorIndex(), 1);
    EXPECT_EQ(Step(1, 0).CurrentState(), FloorStep::State::Started);
    // One floor is still to be built, so the house must not be reported as finished.
    EXPECT_EQ(Count("OnFinishConstrucktion"), 0u);
}

struct PastTheEnd {
    int savedFloor;
};

class FinishedHouseTest : public ConstructionTest, public ::testing::WithParamInterface<PastTheEnd> { };

TEST_P(FinishedHouseTest, EveryFloorIsShownFinishedNoStepStartsAndTheHouseIsFinishedAtOnce)
{
    Save(GetParam().savedFloor, 0);
    Boot();
    for (int floor = 0; floor < 2; ++floor)
        EXPECT_TRUE(Floor(floor).GetObject().ActiveSelf());
    EXPECT_TRUE(Revealed("/House/Construction/Floor0/Iron/Bars/Bar1"));
    EXPECT_TRUE(Revealed("/House/Construction/Floor1/Walls/Props/Chimney"));
    EXPECT_EQ(Count("OnStepStart"), 0u);
    EXPECT_EQ(Count("OnFinishConstrucktion"), 1u);
    // Until the sale exists the level is won right away.
    EXPECT_EQ(Count("LevelSuccess"), 1u);
    // Winning raises the level count and clears the floor key, so the next house doesn't start
    // from this one's floor.
    EXPECT_EQ(SavedInt("Level"), 1);
    EXPECT_EQ(SavedInt("FirstLevelIsCompleted"), 1);
    EXPECT_FALSE(Engine().GetPreferences().HasKey("CurrentFloor"));
}

// With two floors, 2 is the first index past the end and 7 is far past it; both must give the same
// result.
INSTANTIATE_TEST_SUITE_P(SavedFloors, FinishedHouseTest, ::testing::Values(PastTheEnd { 2 }, PastTheEnd { 7 }));

TEST_F(ConstructionTest, SavedIndexesBelowZeroStartFromTheBeginning)
{
    Save(-3, -1);
    Boot();
    EXPECT_EQ(Construction().CurrentFloorIndex(), 0);
    EXPECT_EQ(Step(0, 0).CurrentState(), FloorStep::State::Started);
}

TEST_F(ConstructionTest, AStepWithoutRewardGoesStraightOnWithinTheCompletion)
{
    Boot();
    // No frame runs after this call, so the checks below hold only if the next step starts inside
    // it.
    Construction().CompleteCurrentStep();
    EXPECT_EQ(SavedInt("CurrentStep"), 1);
    EXPECT_EQ(Step(0, 0).CurrentState(), FloorStep::State::Finished);
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Started);
    std::vector<std::string> events = BusEvents();
    auto complete = std::find(events.begin(), events.end(), "OnStepComplete");
    ASSERT_NE(complete, events.end());
    // Nothing may come between the completion and the stamina reset that belongs to the next
    // step's start.
    EXPECT_EQ(*(complete + 1), "OnLowStaminaEnd");
    // This event stays out without a reward; the test below sees it once with one.
    EXPECT_EQ(Count("OnStepEndedCompletely"), 0u);
    EXPECT_EQ(BusLines("OnStepStart").back()["args"]["StepIndex"], 2);
}

TEST_F(ConstructionTest, AStepWithRewardWaitsForTheRewardToBeTaken)
{
    Boot();
    // Set after Boot and still honoured, because the flag is consulted when the step completes.
    Step(0, 0).Step.haveStepReward = true;
    Construction().CompleteCurrentStep();
    EXPECT_EQ(Count("OnStepEndedCompletely"), 1u);
    // A full second passes to show that time alone doesn't start the next step; only the reward
    // event does.
    RunSeconds(1.0);
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Inactive);
    KV::MainManager::Instance().EventManager().InvokeEvent(EventTypes::OnTakeStepReward, nullptr);
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Started);
}

TEST_F(ConstructionTest, CompletingAStepTwiceOrBeforeItStartedCountsOnce)
{
    Boot();
    // The second step is still Inactive, so completing it must neither save progress nor raise an
    // event.
    Step(0, 1).CompleteStep();
    EXPECT_FALSE(Engine().GetPreferences().HasKey("CurrentStep"));
    Step(0, 0).CompleteStep();
    // The repeated call meets a finished step. Counting it would save 2 and skip the second step.
    Step(0, 0).CompleteStep();
    EXPECT_EQ(SavedInt("CurrentStep"), 1);
    EXPECT_EQ(Floor(0).CurrentStepIndex(), 1);
    EXPECT_EQ(Count("OnStepComplete"), 1u);
}

TEST_F(ConstructionTest, DrivingToTheEndOfEveryPathBuildsTheHouseAndResumesWhereItStopped)
{
    Boot();
    Hold(1.8);
    // The first step's end volume completed it; the character of the next one drives on.
    EXPECT_EQ(SavedInt("CurrentStep"), 1);
    EXPECT_TRUE(Revealed("/House/Construction/Floor0/Walls/Brick"));
    Restart();
    Boot();
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Started);
    // Each round drives for a second, then leaves 2.5 s idle for whatever follows a step. The loop
    // ends once the level is won, and the limit of ten keeps a stuck drive from hanging the test.
    for (int hold = 0; hold < 10 && SavedInt("Level", 0) == 0; ++hold) {
        Hold(1.0);
        RunSeconds(2.5);
    }
    EXPECT_EQ(SavedInt("Level", 0), 1);
    EXPECT_TRUE(Revealed("/House/Construction/Floor1/Walls/Props/Chimney"));
    EXPECT_EQ(Count("OnFinishConstrucktion"), 1u);
}

TEST_F(ConstructionTest, AProcessKilledRightAfterAStepIsBuiltResumesAtTheNextStep)
{
    Boot();
    RunSeconds(2.0);
    Construction().CompleteCurrentStep();
    // Only one frame passes between the completion and Kill, so the progress must already be
    // stored by then.
    RunFrames(1);
    Kill();
    Boot();
    EXPECT_EQ(Step(0, 0).CurrentState(), FloorStep::State::Inactive);
    EXPECT_EQ(Step(0, 1).CurrentState(), FloorStep::State::Started);
}

// Translated names are shown by the command's language test; without one the name stays.
TEST_F(ConstructionTest, AStepNameWithoutALocalisedTextIsKept)
{
    struct Case {
        const char* id;
        const char* expected;
    };
    // An empty id and an id with no text behind it both have to leave the name as it was.
    for (Case c : { Case { "", "Walls" }, Case { "step.unknown", "Walls" } }) {
        Game::StepData data;
        data.stepName = "Walls";
        data.stepNameLocalizeID = c.id;
        data.Init();
        EXPECT_EQ(data.stepName, c.expected) << c.id;
    }
}

TEST_F(ConstructionTest, HoldingDuringAStepHidesTheUpgradePanelUntilTheStepCompletes)
{
    Boot();
    engine::Object& panel = Find("/Canvas/IncPanel");
    Press();
    RunSeconds(0.6);
    EXPECT_FALSE(panel.ActiveSelf());
    Release();
    // Letting go brings the panel back in the middle of the step, fully opaque after the 0.6 s.
    RunSeconds(0.6);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    Construction().CompleteCurrentStep();
    RunSeconds(0.6);
    Press();
    RunSeconds(0.6);
    // The next step has started: holding hides the panel again, released it stays as it is.
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(ConstructionTest, TheChapterBarFollowsTheCharacterAndCompletesEachShownStepOnce)
{
    Boot();
    auto& bar = *Find("/Canvas/GamePanel/Chapter").GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    Press();
    RunSeconds(0.8);
    float halfway = bar.Value();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f);
    RunSeconds(1.0);
    EXPECT_EQ(SavedInt("CurrentStep"), 1);
    // With two steps on the floor, each takes half of the bar, so finishing the first gives
    // exactly 0.5.
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    auto& icon = *Find("/Canvas/GamePanel/Chapter/Icon0").GetComponent<Game::StepProgress>();
    // An icon completes once the fill passes its share.
    EXPECT_FALSE(icon.ShowsCompleted());
    // The next step needs a fresh press before it moves. A short drive then takes the fill beyond
    // 0.5, which is what completes the first icon.
    Release();
    Press();
    RunSeconds(0.3);
    EXPECT_TRUE(icon.ShowsCompleted());
    // Two steps use Icon0 and Icon1, so the third icon stays hidden.
    EXPECT_FALSE(Find("/Canvas/GamePanel/Chapter/Icon2").ActiveSelf());
}

} // namespace
} // namespace gametest
