/*
 * Checks how a rope's particles are placed along a path and how its fixed-step event fires. SetUp
 * puts one RopeParticles on an object at (0, 1, 0); each test then sets a path relative to that
 * object before it reads particles back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/RopeParticles.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::RopeParticles;

class RopeTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        engine::Object& hose = Engine().GetScenes().CreateObject("Hose");
        hose.GetTransform().SetPosition({ 0, 1, 0 });
        rope_ = &hose.AddComponent<RopeParticles>();
    }

    RopeParticles* rope_ = nullptr;
};

TEST_F(RopeTest, ParticlesSpreadEvenlyAlongThePolylineInTheWorld)
{
    rope_->SetParticleCount(5);
    // The path is 3 + 1 = 4 long, so five particles sit 1 apart: particle 3 lands on the corner
    // and particle 4 on the end, raised by the object's y of 1.
    rope_->SetPath({ { 0, 0, 0 }, { 3, 0, 0 }, { 3, 0, 1 } });
    ASSERT_EQ(rope_->ParticleCount(), 5);
    EXPECT_EQ(rope_->ParticleAt(0).position, glm::vec3(0, 1, 0));
    EXPECT_EQ(rope_->ParticleAt(1).position, glm::vec3(1, 1, 0));
    EXPECT_EQ(rope_->ParticleAt(3).position, glm::vec3(3, 1, 0));
    EXPECT_EQ(rope_->ParticleAt(4).position, glm::vec3(3, 1, 1));
}

TEST_F(RopeTest, EveryFixedStepRaisesBeginStepWithItsDuration)
{
    rope_->SetPath({ { 0, 0, 0 }, { 1, 0, 0 } });
    std::vector<float> steps;
    rope_->BeginStep() += base::Delegate<void(RopeParticles&, float)>::From([&](RopeParticles& rope, float step) {
        steps.push_back(step);
        rope.ParticleAt(0).color = { 0, 1, 1, 1 };
    });
    RunSeconds(0.1);
    // Five steps in 0.1 s fit a fixed step of 0.02 s.
    EXPECT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps.front(), Engine().GetClock().FixedDeltaTime());
    EXPECT_EQ(rope_->ParticleAt(0).color, glm::vec4(0, 1, 1, 1));
    EXPECT_EQ(rope_->ParticleAt(1).principalRadii, glm::vec4(0.1f, 0.1f, 0.1f, 0.0f));
}

} // namespace
