/*
 * Drives a water pool, the vehicle that fills it and the hose that feeds it through frames of a
 * small scene, and reads the results back from transforms, material blocks, particles and public
 * fields. The fixture's helpers build a pool with fixed levels and float assets with numbered
 * names, and each test wires up just the objects it needs. Components are driven by direct calls
 * such as FillWater and Initialize or by a raised bus event, and frames are run where a result
 * depends on updates.
 */
#include <gtest/gtest.h>

#include "game/level/Bus.h"
#include "game/water/HoseBulger.h"
#include "game/water/Water.h"
#include "game/water/WaterFillLoad.h"
#include "game/water/WaterFiller.h"
#include "game/water/WaterStepArgs.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/RopeParticles.h"
#include "platform/engine/scenes/Scenes.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The pool, the hose and the water vehicle on their own in the test house's level.
class WaterTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Boot();
    }

    // The levels are y -1 and 1 and the alphas 0.2 and 0.8. A fill of f therefore puts the surface
    // at 2f - 1, and a curve value of v gives an alpha of 0.2 + 0.6v. The expected numbers in the
    // tests rest on these four values.
    Game::Water& MakeWater(engine::Transform* parent = nullptr)
    {
        engine::Object& object = Make("Water", parent);
        object.AddComponent<engine::Renderer>();
        auto& water = object.AddComponent<Game::Water>();
        water.minPos = { 0, -1, 0 };
        water.maxPos = { 0, 1, 0 };
        water.minAlpha = 0.2f;
        water.maxAlpha = 0.8f;
        return water;
    }

    // Reads the value the renderer would draw with, not a field of the water, so the object must
    // carry a renderer as MakeWater's does.
    static float Alpha(const Game::Water& water)
    {
        engine::MaterialPropertyBlock block;
        water.GetComponent<engine::Renderer>()->GetPropertyBlock(block);
        return block.GetFloat("_Alpha");
    }

    // The counter gives each asset its own name, Hose0, Hose1 and so on, so several values in one
    // test don't collide. The asset store takes ownership and the returned pointer is only
    // borrowed.
    KV::FloatVariable* Value(float value)
    {
        auto& variable = static_cast<KV::FloatVariable&>(
            Engine().GetAssets().Add("Hose" + std::to_string(variables_++), std::make_unique<KV::FloatVariable>()));
        variable.value = value;
        return &variable;
    }

    static void Bus(EventTypes type) { Game::Bus::Raise(type); }

    int variables_ = 0;
};

TEST_F(WaterTest, TheSurfaceStaysBetweenItsLevelsAndTheAlphaFollowsItsCurveAtTheGivenAmount)
{
    struct Case {
        float fill;
        engine::AnimationCurve curve;
        float height;
        float alpha;
    };
    // (f + 1) / 3 reads the amount as given, beyond the pool's two levels.
    auto beyond = engine::AnimationCurve::Linear(-1, 0, 2, 1);
    // This curve is 4f - 1 and leaves the range 0 to 1 near both ends: 0.1 gives -0.6 and 0.9
    // gives 2.6. The expected alphas are then the plain limits 0.2 and 0.8, so the curve's result
    // is clamped although its input is not.
    auto steep = engine::AnimationCurve::Linear(0, -1, 1, 3);
    // For the first row the curve gives 0.5 / 3 = 1/6, so the alpha is 0.3 while the height stops
    // at -1. In the fourth row the height is 2 * 0.1 - 1 = -0.8.
    const std::vector<Case> cases = {
        { -0.5f, beyond, -1.0f, 0.2f + 0.6f / 6.0f },
        { 0.5f, beyond, 0.0f, 0.5f },
        { 1.5f, beyond, 1.0f, 0.2f + 0.6f * 2.5f / 3.0f },
        { 0.1f, steep, -0.8f, 0.2f },
        { 0.9f, steep, 0.8f, 0.8f },
    };
    Game::Water& water = MakeWater();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        water.alphaCurve = c.curve;
        water.FillWater(c.fill);
        EXPECT_NEAR(water.GetTransform().LocalPosition().y, c.height, 1e-5);
        EXPECT_NEAR(Alpha(water), c.alpha, 1e-5);
    }
}

TEST_F(WaterTest, APoolRestoredWhileHiddenStandsFullOnceShown)
{
    engine::Object& step = Make("Step");
    // Deactivated before the pool is created below it, so the pool has not yet been shown when
    // LoadStep fills it. A first activation that reset the level would fail the checks below.
    step.SetActive(false);
    auto& load = Make("Result", &step.GetTransform()).AddComponent<Game::WaterFillLoad>();
    Game::Water& water = MakeWater(&load.GetTransform());
    load.LoadStep();
    step.SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(water.GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(water), 0.8f);
}

TEST_F(WaterTest, TheVehicleFillsThePoolWithItsPathAndHandsTheHoseHeadBackWhenTheStepEnds)
{
    engine::Object& driver = Make("Driver");
    auto& path = Make("Path").AddComponent<spline::SplinePath>();
    path.SetPoints({ { 0, 0, 0 }, { 10, 0, 0 } });
    auto& follower = driver.AddComponent<spline::SplineFollower>();
    follower.SetSpline(&path);
    // With following off the follower stays where Restart puts it, so the fill amount is exact and
    // doesn't drift with the frame time.
    follower.SetFollow(false);
    engine::Object& object = Make("WaterFiller", &driver.GetTransform());
    auto& jet = object.AddComponent<engine::ParticleSystem>();
    engine::Object& holder = Make("HoseHeadPoint", &object.GetTransform());
    holder.GetTransform().SetLocalPosition({ 0, 1, 0 });
    auto& filler = object.AddComponent<Game::WaterFiller>();
    filler.hoseHeadPoint = &holder.GetTransform();
    filler.waterFx = &jet;

    engine::Object& hose = Make("Hose");
    hose.AddComponent<engine::RopeParticles>();
    auto& bulger = hose.AddComponent<Game::HoseBulger>();
    engine::Object& head = Make("Head", &hose.GetTransform());
    // An offset other than zero, so that a real return to the old place differs from merely
    // keeping the zero position set on the holder.
    head.GetTransform().SetLocalPosition({ 3, 0, 2 });
    Game::WaterStepArgs args;
    args.Water = &MakeWater();
    args.HoseHead = &head.GetTransform();
    args.HoseBulger = &bulger;

    filler.Initialize(&args);
    EXPECT_EQ(head.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(head.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(jet.EmissionEnabled());
    filler.StartVehicle();
    // Restart takes a fraction of the path, not a distance. At 0.75 the surface stands at 2 * 0.75
    // - 1 = 0.5.
    follower.Restart(0.75);
    RunFrames(1);
    EXPECT_NEAR(args.Water->GetTransform().LocalPosition().y, 0.5f, 1e-5) << "the pool rises with the path";
    Bus(EventTypes::OnHoldStart);
    EXPECT_TRUE(jet.EmissionEnabled());
    EXPECT_TRUE(bulger.isStarted);
    filler.StopVehicle();
    EXPECT_TRUE(bulger.isStarted) << "a stop while held leaves the hose pulsing";

    // The step deactivates its character: the pooled vehicle must not keep the level's hose head.
    driver.SetActive(false);
    EXPECT_EQ(head.GetTransform().Parent(), &hose.GetTransform());
    EXPECT_EQ(head.GetTransform().LocalPosition(), glm::vec3(3, 0, 2));
    EXPECT_EQ(filler.HoseHead(), nullptr);

    driver.SetActive(true);
    // Null drops the earlier arguments. If the filler still held the pool, the follower at 0 would
    // pull the surface down to -1, so an unchanged 0.5 shows that it let go.
    filler.Initialize(nullptr);
    filler.StartVehicle();
    follower.Restart(0.0);
    RunFrames(1);
    EXPECT_NEAR(args.Water->GetTransform().LocalPosition().y, 0.5f, 1e-5)
        << "without its arguments a later step fills nothing";
}

TEST_F(WaterTest, ThePumpSwellsTheHoseAndTurnsBackWithoutJumps)
{
    engine::Object& hose = Make("Hose");
    auto& rope = hose.AddComponent<engine::RopeParticles>();
    rope.SetPath({ { 0, 0, 0 }, { 9, 0, 0 } });
    auto& bulger = hose.AddComponent<Game::HoseBulger>();
    // Zero speed and zero frequency keep the wave from moving or varying along the rope, which
    // leaves the thickness to the pump's power alone.
    bulger.pumpSpeed = Value(0.0f);
    bulger.bulgeFrequency = Value(0.0f);
    bulger.baseThickness = Value(0.1f);
    bulger.bulgeThickness = Value(0.3f);
    RunFrames(2);
    for (int i = 0; i < rope.ParticleCount(); ++i) {
        EXPECT_FLOAT_EQ(rope.ParticleAt(i).principalRadii.x, 0.1f);
        EXPECT_EQ(rope.ParticleAt(i).color, glm::vec4(1.0f));
    }

    bulger.StartPump();
    // Long enough to start the rise and too short to finish it. The waits of 0.6 seconds further
    // down do reach the end of the range.
    RunSeconds(0.25);
    float rising = bulger.power;
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 1.0f);
    bulger.StartPump();
    bulger.StopPump();
    RunFrames(1);
    EXPECT_LT(bulger.power, rising) << "released half-way, the power turns back from where it was";
    // One frame may take off less than 0.1, which rules out a jump on release.
    EXPECT_GT(bulger.power, rising - 0.1f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(bulger.power, 0.0f);

    // Cosine 1 everywhere with the wave still: a full pump swells every particle to the bulge.
    bulger.StartPump();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(rope.ParticleAt(4).principalRadii.y, 0.3f);
    EXPECT_EQ(rope.ParticleAt(4).color, bulger.bulgeColor);
}

} // namespace
} // namespace gametest
