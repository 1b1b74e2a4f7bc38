/*
 * Checks that props reveal, restore, wrap and count correctly, from single hidden objects and
 * generated walls to gauges, chapter bars and the paint vehicle. Each test builds a small
 * hierarchy by hand, sets the component's public fields, then calls it or raises a bus event and
 * inspects the transforms, active flags or colours. Animated results are read after RunSeconds has
 * passed the duration, instant ones straight after the call. Gauges and chapter bars have their
 * own fixtures on top of the common one.
 */
#include <gtest/gtest.h>

#include "framework/boot/DataBase.h"
#include "framework/boot/MainManager.h"
#include "game/construction/PoolLadderLoad.h"
#include "game/level/ChapterProgressBar.h"
#include "game/props/HiddenObject.h"
#include "game/props/ProgressWithObjects.h"
#include "game/props/WallGenerator.h"
#include "game/vehicles/PaintVehicle.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class PropsTest : public GameFixture {
protected:
    engine::Object& Make(const std::string& name, engine::Transform* parent = nullptr)
    {
        return Engine().GetScenes().CreateObject(name, parent);
    }
};

TEST_F(PropsTest, APropRestoredBeforeItWasEverActiveKeepsItsEndPose)
{
    engine::Object& prop = Make("Chimney");
    // Switched off before the component is added, so ShowDirectly below runs on a prop that has
    // never been active.
    prop.SetActive(false);
    prop.GetTransform().SetLocalPosition({ 1.0f, 2.0f, 3.0f });
    auto& hidden = prop.AddComponent<Game::HiddenObject>();
    hidden.fallAnimation = true;
    hidden.height = 5.0f;
    hidden.startScale = 0.0f;
    hidden.ShowDirectly();
    // Activation is where the start pose would be applied. If the restored state were ignored, y
    // would rise from 2 to 7 and the scale would drop to 0.
    prop.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(prop.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(prop.GetTransform().LocalScale(), glm::vec3(1.0f));
    // Showing a restored prop must not replay the fall, so the position is compared again half a
    // second later.
    hidden.Show();
    RunSeconds(0.5);
    EXPECT_EQ(prop.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(PropsTest, ARevealFallsIntoPlaceAndGrowsToItsScale)
{
    engine::Object& prop = Make("Brick");
    prop.SetActive(false);
    prop.GetTransform().SetLocalPosition({ 0.0f, 1.0f, 0.0f });
    auto& hidden = prop.AddComponent<Game::HiddenObject>();
    hidden.fallAnimation = true;
    hidden.height = 2.0f;
    hidden.scale = glm::vec3(2.0f);
    hidden.fallDuration = 0.4f;
    hidden.scaleDuration = 0.4f;
    // The first activation moves the prop to its start pose: y goes from 1 to 1 + 2 = 3 and the
    // scale to 0. Show then has to bring it back to the pose it was placed in.
    prop.SetActive(true);
    EXPECT_FLOAT_EQ(prop.GetTransform().LocalPosition().y, 3.0f) << "raised by its height when created";
    EXPECT_EQ(prop.GetTransform().LocalScale(), glm::vec3(0.0f));

    hidden.Show();
    // Half of the 0.4 second animation. The checks only ask for values strictly between start and
    // end, so they hold for different easing curves.
    RunSeconds(0.2);
    float y = prop.GetTransform().LocalPosition().y;
    float grown = prop.GetTransform().LocalScale().x;
    EXPECT_GT(y, 1.0f);
    EXPECT_LT(y, 3.0f);
    EXPECT_GT(grown, 0.0f);
    EXPECT_LT(grown, 2.0f);
    // 0.5 seconds in total, past both durations, so position and scale must have landed exactly on
    // their targets.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(prop.GetTransform().LocalPosition().y, 1.0f);
    EXPECT_EQ(prop.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(hidden.Loaded()) << "a reveal does not mark the prop as restored";
}

TEST_F(PropsTest, TheWallGeneratorWrapsEveryPieceBelowInARevealingWallPiece)
{
    engine::Object& generator = Make("Walls");
    engine::Object& brick = Make("Brick", &generator.GetTransform());
    brick.GetTransform().SetLocalPosition({ 1, 2, 3 });
    brick.GetTransform().SetLocalScale(glm::vec3(2.0f));
    // A piece inside a piece: the generator has to go below the direct children to reach it.
    Make("Mortar", &brick.GetTransform());
    generator.AddComponent<Game::WallGenerator>().GenerateWall();

    // The wrapper takes the brick's place under the generator and its position, and the brick
    // becomes the wrapper's child.
    engine::Transform& wall0 = generator.GetTransform().GetChild(0);
    EXPECT_EQ(wall0.GetObject().Name(), "Wall 0");
    EXPECT_EQ(wall0.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(&brick.GetTransform().Parent()->GetObject(), &wall0.GetObject());
    auto* hidden = wall0.GetObject().GetComponent<Game::HiddenObject>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->targetTag, "Player");
    // The brick was placed with scale 2, so a zero here shows that generating alone already hides
    // it.
    EXPECT_EQ(brick.GetTransform().LocalScale(), glm::vec3(0.0f)) << "hidden until touched";
    EXPECT_TRUE(wall0.GetObject().GetComponent<engine::BoxCollider>()->IsTrigger());
    // The wrapper for the mortar sits between brick and mortar, which keeps the original nesting.
    // Numbering goes from parent to child: the brick gets 0, the mortar 1.
    engine::Transform& wall1 = brick.GetTransform().GetChild(0);
    EXPECT_EQ(wall1.GetObject().Name(), "Wall 1") << "pieces at any depth, in hierarchy order";
    EXPECT_EQ(wall1.GetChild(0).GetObject().Name(), "Mortar");
}

TEST_F(PropsTest, SetMeHiddenObjectWrapsTheObjectAndLeavesIt)
{
    engine::Object& parent = Make("Floor");
    engine::Object& chimney = Make("Chimney", &parent.GetTransform());
    chimney.GetTransform().SetLocalPosition({ 0, 4, 0 });
    chimney.AddComponent<Game::HiddenObject>().SetMeHiddenObject();
    RunFrames(1);
    // The wrapper takes over the name, the position and the HiddenObject component, while the
    // original object is renamed and moved below it. Code that finds the prop by name therefore
    // gets the wrapper.
    engine::Transform& wrapper = parent.GetTransform().GetChild(0);
    EXPECT_EQ(wrapper.GetObject().Name(), "Chimney");
    EXPECT_EQ(wrapper.Position(), glm::vec3(0, 4, 0));
    EXPECT_EQ(chimney.Name(), "HiddenObject");
    EXPECT_EQ(chimney.GetTransform().Parent(), &wrapper);
    EXPECT_EQ(chimney.GetComponent<Game::HiddenObject>(), nullptr);
    EXPECT_EQ(wrapper.GetObject().GetComponent<Game::HiddenObject>()->hiddenObject.Get(), &chimney.GetTransform());
}

TEST_F(PropsTest, AGaugeCollectsItsActiveObjectsAndOrdersThemByHeightKeepingTies)
{
    engine::Object& root = Make("Gauge");
    // Two stones share height 2, so the expected order 0, 1, 2, 2 is met only if stone 0 stays
    // ahead of stone 2.
    const float heights[] = { 2.0f, 0.0f, 2.0f, 1.0f };
    std::vector<engine::Object*> made;
    for (int i = 0; i < 4; ++i) {
        engine::Object& child = Make("Stone" + std::to_string(i), &root.GetTransform());
        child.GetTransform().SetLocalPosition({ 0, heights[i], 0 });
        child.AddComponent<Game::ProgressObject>();
        made.push_back(&child);
    }
    // An inactive object with the same component, which must be missing from the collected list.
    Make("Off", &root.GetTransform()).AddComponent<Game::ProgressObject>().GetObject().SetActive(false);
    auto& gauge = root.AddComponent<Game::ProgressWithObjects>();
    gauge.GetProgressObjects();
    gauge.SortByHeight();
    std::vector<engine::Object*> order;
    for (const auto& object : gauge.objects)
        order.push_back(&object->GetObject());
    EXPECT_EQ(order, (std::vector<engine::Object*> { made[1], made[3], made[0], made[2] }));
}

TEST_F(PropsTest, ARestoredLadderStepPutsItsCharacterAndTimelineAwayAndStandsBuilt)
{
    engine::Object& step = Make("Ladder");
    auto& load = step.AddComponent<Game::PoolLadderLoad>();
    engine::Object& climber = Make("Climber", &step.GetTransform());
    auto& timeline = step.AddComponent<engine::TimelinePlayer>();
    // The timeline is set playing first; otherwise the later check that it stopped would pass
    // without LoadStep doing anything.
    timeline.Play();
    engine::Object& ladder = Make("Rungs", &step.GetTransform());
    ladder.SetActive(false);
    auto& hidden = ladder.AddComponent<Game::HiddenObject>();
    load.character = &climber;
    load.playableDirector = &timeline;
    load.ladder = &hidden;
    load.LoadStep();
    EXPECT_FALSE(climber.ActiveSelf());
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_FALSE(timeline.Enabled());
    // Loaded tells a restored prop from one that was revealed by Show, which leaves it false.
    EXPECT_TRUE(hidden.Loaded());
    EXPECT_EQ(ladder.GetTransform().LocalScale(), glm::vec3(1.0f));
}

// One row of the gauge table: the gauge's maximum, the progress set on it and the number of its
// ten objects expected to show.
struct GaugeCase {
    float max;
    float progress;
    int shown;
};

class GaugeTest : public PropsTest, public ::testing::WithParamInterface<GaugeCase> { };

TEST_P(GaugeTest, ShowsItsShareOfTheObjects)
{
    engine::Object& root = Make("Gauge");
    auto& gauge = root.AddComponent<Game::ProgressWithObjects>();
    // The objects are put in the list by hand, so collecting and sorting play no part in this
    // count.
    for (int i = 0; i < 10; ++i) {
        engine::Object& child = Make("Stone" + std::to_string(i), &root.GetTransform());
        gauge.objects.emplace_back(&child.AddComponent<Game::ProgressObject>());
    }
    RunFrames(1);
    gauge.maxValue = GetParam().max;
    gauge.SetProgress(GetParam().progress);
    EXPECT_EQ(gauge.ObjectCount(), GetParam().shown);
}

// 3.5 of 7 is one half, so 5 of 10 objects show. 8 is above the maximum and stops at 10, -1 stops
// at 0, and a maximum of 0 shows nothing instead of dividing by it.
INSTANTIATE_TEST_SUITE_P(Progress, GaugeTest,
    ::testing::Values(GaugeCase { 7.0f, 3.5f, 5 }, GaugeCase { 7.0f, 8.0f, 10 }, GaugeCase { 7.0f, -1.0f, 0 },
        GaugeCase { 0.0f, 3.0f, 0 }));

TEST_F(PropsTest, LoweringAGaugeHidesTheTopObjectsAndRaisingItShowsThemAgain)
{
    engine::Object& root = Make("Gauge");
    auto& gauge = root.AddComponent<Game::ProgressWithObjects>();
    for (int i = 0; i < 10; ++i)
        gauge.objects.emplace_back(&Make("Stone", &root.GetTransform()).AddComponent<Game::ProgressObject>());
    gauge.maxValue = 10.0f;
    gauge.ResetProgress();
    gauge.SetProgress(6.0f);
    // Lowered in the same frame as it was raised, so hiding has to win over reveals that have just
    // begun. 2 of 10 leaves the objects at index 0 and 1 active.
    gauge.SetProgress(2.0f);
    RunSeconds(0.6);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gauge.objects[static_cast<size_t>(i)]->GetObject().ActiveSelf(), i < 2);
    // At 4 of 10 the object at index 3 is the last one shown. It was hidden before, so its scale
    // of 1 proves that hiding left nothing behind.
    gauge.SetProgress(4.0f);
    RunSeconds(0.6);
    EXPECT_TRUE(gauge.objects[3]->GetObject().ActiveSelf());
    EXPECT_EQ(gauge.objects[3]->GetTransform().LocalScale(), glm::vec3(1.0f));
}

class ChapterBarTest : public PropsTest {
protected:
    // Builds a bar with the given number of icons, each with its own image and completed sprite
    // name. Steps are not set here, so a test can choose fewer or more of them than there are
    // icons.
    Game::ChapterProgressBar& Bar(int icons)
    {
        engine::Object& root = Make("Bar");
        auto& bar = root.AddComponent<Game::ChapterProgressBar>();
        for (int i = 0; i < icons; ++i) {
            engine::Object& icon = Make("Icon", &root.GetTransform());
            auto& progress = icon.AddComponent<Game::StepProgress>();
            progress.stepIcon = &icon.AddComponent<engine::Image>();
            progress.completedIcon = "Done";
            bar.stepsProgresses.emplace_back(&progress);
        }
        return bar;
    }

    // Backing store for the pointers that Records hands out. It is never resized, so they stay
    // valid for the whole test, and a list of flags may hold at most four entries.
    std::vector<Game::StepData> records_ = std::vector<Game::StepData>(4);

    std::vector<const Game::StepData*> Records(std::vector<bool> shown)
    {
        std::vector<const Game::StepData*> list;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The records are reused, so a second call overwrites the flags seen through an
            // earlier list.
            records_[i].showInProgress = shown[i];
            list.push_back(&records_[i]);
        }
        return list;
    }
};

TEST_F(ChapterBarTest, IconsCompleteWhenTheFillPassesTheirShare)
{
    auto& bar = Bar(3);
    // The hidden step takes no icon, which leaves three shown steps with shares of 1/3, 2/3 and 1.
    bar.SetSteps(Records({ true, false, true, true }), false);
    auto completed = [&] {
        std::vector<bool> done;
        for (const auto& icon : bar.stepsProgresses)
            done.push_back(icon->ShowsCompleted());
        return done;
    };
    // 0.34 is just above 1/3 and completes the first icon; 0.7 is above 2/3 and completes the
    // second.
    bar.SetFill(0.34f);
    EXPECT_EQ(completed(), (std::vector<bool> { true, false, false }));
    bar.SetFill(0.7f);
    bar.SetFill(1.0f);
    // "Bigger" never passes 1.
    EXPECT_EQ(completed(), (std::vector<bool> { true, true, false }));
    bar.stepsProgresses[2]->compareType = Game::StepProgress::CompareType::Approximately;
    // The fill is set again, although its value is the same, so that the icon compares it under
    // the new rule.
    bar.SetFill(1.0f);
    EXPECT_TRUE(completed()[2]);
}

TEST_F(ChapterBarTest, OnlyTheLastSetOfStepsListens)
{
    auto& bar = Bar(3);
    bar.SetSteps(Records({ true, true, true }), false);
    bar.SetSteps(Records({ true }), false);
    // The first call set up three steps and the second one. A count of 1 shows that the earlier
    // handlers were removed and not added to.
    EXPECT_EQ(bar.OnSetFill.Count(), 1u);
    EXPECT_FALSE(bar.stepsProgresses[1]->GetObject().ActiveSelf());
    // A single shown step owns the whole bar, so its share is 1.
    EXPECT_FLOAT_EQ(bar.stepsProgresses[0]->Percent(), 1.0f);
}

TEST_F(ChapterBarTest, MoreShownStepsThanIconsAreReportedAndSkipped)
{
    auto& bar = Bar(1);
    bar.SetSteps(Records({ true, true }), false);
    // The second step has no icon to drive, so it adds no handler; the first one still works.
    EXPECT_EQ(bar.OnSetFill.Count(), 1u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "2 shown steps but only 1 icons"));
}

TEST_F(PropsTest, PaintTakesTheBundlesSprayAndWallColours)
{
    LoadHub();
    engine::Object& vehicle = Make("Painter");
    auto& spray = vehicle.AddComponent<engine::ParticleSystem>();
    auto& sphere = vehicle.AddComponent<engine::PaintSphere>();
    auto& painter = vehicle.AddComponent<Game::PaintVehicle>();
    painter.sprayFx = &spray;
    painter.painter = &sphere;
    // Both colours are static and must be set before Initialize, which copies them to the spray
    // and the painter.
    KV::DataBase::SprayColor = { 1, 0, 0, 1 };
    KV::DataBase::PainterColor = { 0, 0, 1, 1 };
    painter.Initialize(nullptr);
    EXPECT_EQ(spray.StartColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(sphere.Color(), glm::vec4(0, 0, 1, 1));
    // Static values outlive the test, so both are put back to white for the tests that run after
    // it.
    KV::DataBase::SprayColor = KV::DataBase::PainterColor = glm::vec4(1.0f);
}

TEST_F(PropsTest, PaintSpraysWhileHeldAndAMomentAfterWithoutAGapOnAQuickPressAgain)
{
    LoadHub();
    engine::Object& vehicle = Make("Painter");
    auto& spray = vehicle.AddComponent<engine::ParticleSystem>();
    auto& painter = vehicle.AddComponent<Game::PaintVehicle>();
    painter.sprayFx = &spray;
    RunFrames(1);
    painter.Initialize(nullptr);
    painter.StartVehicle();
    auto& bus = KV::MainManager::Instance().EventManager();
    // Starting the vehicle doesn't spray by itself; that takes a hold event.
    EXPECT_FALSE(spray.IsEmitting());
    bus.InvokeEvent(EventTypes::OnHoldStart, nullptr);
    EXPECT_TRUE(spray.IsEmitting());
    bus.InvokeEvent(EventTypes::OnHoldFinish, nullptr);
    RunSeconds(0.2);
    EXPECT_TRUE(spray.IsEmitting());
    // Pressed again while the spray is still running on. The pending stop has to be dropped, or
    // the spray would go out during the half second that follows.
    bus.InvokeEvent(EventTypes::OnHoldStart, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(spray.IsEmitting());
    bus.InvokeEvent(EventTypes::OnHoldFinish, nullptr);
    // The spray still ran 0.2 seconds after a release and must be off after 0.4, so the run-on
    // ends between the two.
    RunSeconds(0.4);
    EXPECT_FALSE(spray.IsEmitting());
    painter.StopVehicle();
    // After StopVehicle a hold must no longer reach the spray.
    bus.InvokeEvent(EventTypes::OnHoldStart, nullptr);
    EXPECT_FALSE(spray.IsEmitting());
}

} // namespace
} // namespace gametest
