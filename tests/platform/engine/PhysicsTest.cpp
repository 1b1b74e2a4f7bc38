/*
 * Checks trigger contacts, shape overlap, ray casts and body motion against scenes built in code.
 * Contacts are found while the engine steps, so a test moves or changes colliders, runs a short
 * time and then reads what the logs on both objects have seen. The overlap test calls the geometry
 * directly, and the ray tests query a row of three colliders that their own fixture sets up.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Object;
using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using ::testing::ElementsAre;

// Notes every trigger hook the behaviours of its object receive.
class TriggerLog : public engine::Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.GetObject().Name()); }
};

class PhysicsTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
    }

    Object& Make(const std::string& name, glm::vec3 position = glm::vec3(0.0f))
    {
        Object& object = Engine().GetScenes().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A trigger box at the origin and a kinematic ball outside it.
    struct Pair {
        // These pointers own nothing; they hold only while the objects and components remain in
        // the scene.
        BoxCollider* zone;
        TriggerLog* zoneLog;
        Object* ball;
        TriggerLog* ballLog;
    };
    Pair MakePair()
    {
        Object& zone = Make("Zone");
        BoxCollider& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        TriggerLog& zoneLog = zone.AddComponent<TriggerLog>();
        // The box reaches 0.5 from its centre and the ball has radius 0.5, so along x they touch
        // when their centres are less than 1 apart. At 5 the ball starts well clear.
        Object& ball = Make("Ball", { 5, 0, 0 });
        ball.AddComponent<SphereCollider>();
        // A contact needs a body on one side. A kinematic one provides it without letting gravity
        // move the ball away.
        ball.AddComponent<Rigidbody>().SetKinematic(true);
        TriggerLog& ballLog = ball.AddComponent<TriggerLog>();
        return { &box, &zoneLog, &ball, &ballLog };
    }
};

TEST_F(PhysicsTest, TriggerEnterAndExitComeOncePerContactOnBothSides)
{
    Pair pair = MakePair();
    int colliderEnters = 0;
    // The collider's own event is counted beside the behaviour hooks and must also fire just once
    // for the contact.
    pair.zone->TriggerEntered() += base::Delegate<void(Collider&)>::From([&](Collider&) { ++colliderEnters; });
    RunSeconds(0.1);
    EXPECT_TRUE(pair.zoneLog->seen.empty());

    pair.ball->GetTransform().SetPosition({ 0.7f, 0, 0 });
    RunSeconds(0.2);
    // Moving from 0.7 to 0.2 stays within contact range, so no second enter may be reported.
    pair.ball->GetTransform().SetPosition({ 0.2f, 0, 0 });
    RunSeconds(0.2);
    EXPECT_THAT(pair.zoneLog->seen, ElementsAre("enter Ball"));
    EXPECT_THAT(pair.ballLog->seen, ElementsAre("enter Zone"));
    EXPECT_EQ(colliderEnters, 1);

    // At 3 the ball has left the box, so returning to the origin counts as a new contact and is
    // reported again.
    pair.ball->GetTransform().SetPosition({ 3, 0, 0 });
    RunSeconds(0.2);
    pair.ball->GetTransform().SetPosition({ 0, 0, 0 });
    RunSeconds(0.2);
    EXPECT_THAT(pair.zoneLog->seen, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
    EXPECT_THAT(pair.ballLog->seen, ElementsAre("enter Zone", "exit Zone", "enter Zone"));
}

TEST_F(PhysicsTest, ContactNeedsATriggerAndABody)
{
    struct Case {
        const char* name;
        bool trigger;
        bool body;
        bool contact;
    };
    // Zone and ball both sit at the origin and overlap in all three cases, so only the trigger
    // flag and the body decide the outcome.
    for (const Case& c : { Case { "trigger and body", true, true, true }, Case { "no trigger", false, true, false },
             Case { "no body", true, false, false } }) {
        SCOPED_TRACE(c.name);
        Object& zone = Make(std::string("Zone ") + c.name);
        zone.AddComponent<BoxCollider>().SetTrigger(c.trigger);
        TriggerLog& log = zone.AddComponent<TriggerLog>();
        Object& ball = Make(std::string("Ball ") + c.name);
        ball.AddComponent<SphereCollider>();
        if (c.body) ball.AddComponent<Rigidbody>().SetKinematic(true);
        RunSeconds(0.1);
        EXPECT_EQ(log.seen.size(), c.contact ? 1u : 0u);
        // The next case uses the same place, so the old pair has to be gone by then; destruction
        // takes effect only when a frame ends.
        Engine().GetScenes().Destroy(zone);
        Engine().GetScenes().Destroy(ball);
        RunFrames(1);
    }
}

TEST_F(PhysicsTest, ColliderOnAChildUsesTheBodyAbove)
{
    Pair pair = MakePair();
    Object& vehicle = Make("Vehicle", { 0, 0, 0 });
    // The body sits on the parent and the collider on the child. The contact names Blade, the
    // object that carries the collider, while the pair's own ball stays out of range at 5.
    vehicle.AddComponent<Rigidbody>().SetKinematic(true);
    Object& blade = Engine().GetScenes().CreateObject("Blade", &vehicle.GetTransform());
    blade.AddComponent<SphereCollider>();
    RunSeconds(0.1);
    EXPECT_THAT(pair.zoneLog->seen, ElementsAre("enter Blade"));
}

// Between steps the colliders and their bodies change without any collider being enabled anew.
TEST_F(PhysicsTest, ContactsFollowBodiesThatColliderMovesAddAndRemoveBetweenSteps)
{
    Object& vehicle = Make("Vehicle");
    Rigidbody& body = vehicle.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    vehicle.AddComponent<BoxCollider>().SetTrigger(true);
    TriggerLog& hull = vehicle.AddComponent<TriggerLog>();
    Object& blade = Engine().GetScenes().CreateObject("Blade", &vehicle.GetTransform());
    blade.AddComponent<SphereCollider>();
    RunSeconds(0.1);
    // Hull and blade overlap but both belong to the vehicle's body, and parts of one body do not
    // touch each other.
    EXPECT_TRUE(hull.seen.empty()) << "one body";

    // Detached, the blade no longer shares the vehicle's body. The vehicle still has one, so the
    // overlap becomes a contact and the first enter is logged.
    blade.GetTransform().SetParent(nullptr);
    RunSeconds(0.1);
    // With the vehicle's body destroyed neither side has one, so the contact ends with an exit
    // although nothing moved.
    Engine().GetScenes().Destroy(body);
    RunSeconds(0.1);
    // A body on the blade's side serves just as well, which brings the second enter.
    blade.AddComponent<Rigidbody>().SetKinematic(true);
    RunSeconds(0.1);
    EXPECT_THAT(hull.seen, ElementsAre("enter Blade", "exit Blade", "enter Blade"));
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContactSilentlyAndEnablingReportsItAgain)
{
    Pair pair = MakePair();
    pair.ball->GetTransform().SetPosition({ 0, 0, 0 });
    RunSeconds(0.1);
    // Off and on again at once, as a vehicle re-arms its trigger to catch what already touches it.
    pair.zone->SetEnabled(false);
    // No step runs between off and on, yet the old contact is forgotten: the next step reports a
    // second enter with no exit before it.
    pair.zone->SetEnabled(true);
    RunSeconds(0.1);
    pair.zone->SetEnabled(false);
    RunSeconds(0.1);
    EXPECT_THAT(pair.zoneLog->seen, ElementsAre("enter Ball", "enter Ball"));
    EXPECT_THAT(pair.ballLog->seen, ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(PhysicsTest, TriggerSwitchedOffMidContactEndsIt)
{
    Pair pair = MakePair();
    pair.ball->GetTransform().SetPosition({ 0, 0, 0 });
    RunSeconds(0.1);
    // Unlike disabling the collider, which ends a contact silently, turning the trigger flag off
    // reports an exit.
    pair.zone->SetTrigger(false);
    RunSeconds(0.1);
    EXPECT_THAT(pair.zoneLog->seen, ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(PhysicsTest, RotatedBoxesOverlapByTheirTrueShape)
{
    // A unit box turned 45 degrees about z reaches 0.707 along x; its axis-aligned bounds would.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    engine::WorldShape diamond { engine::WorldShape::Kind::Box, { 0, 0, 0 }, glm::mat3_cast(turned),
        { 0.5f, 0.5f, 0.5f }, 0 };
    // This box spans x 0.6 to 1.6 and y 0.55 to 0.65, inside the diamond's axis-aligned bounds of
    // 0.707. The diamond itself ends where |x| + |y| = 0.707, and the nearest corner has 0.6 +
    // 0.55 = 1.15, so the two are apart.
    engine::WorldShape cornerBox { engine::WorldShape::Kind::Box, { 1.1f, 0.6f, 0 }, glm::mat3(1.0f),
        { 0.5f, 0.05f, 0.5f }, 0 };
    // At y = 0 this box begins at x = 0.6, short of the diamond's tip at 0.707, so they overlap.
    engine::WorldShape touching { engine::WorldShape::Kind::Box, { 1.1f, 0, 0 }, glm::mat3(1.0f), { 0.5f, 0.5f, 0.5f },
        0 };
    // The ball reaches back to 1.2 - 0.5 = 0.7, just inside the tip at 0.707. Moved to 1.3 it
    // reaches only 0.8 and misses. The two calls also pass ball and box in opposite order.
    engine::WorldShape ball { engine::WorldShape::Kind::Sphere, { 1.2f, 0, 0 }, glm::mat3(1.0f), {}, 0.5f };
    EXPECT_FALSE(Physics::Overlap(diamond, cornerBox));
    EXPECT_TRUE(Physics::Overlap(diamond, touching));
    EXPECT_TRUE(Physics::Overlap(ball, diamond));
    ball.center.x = 1.3f;
    EXPECT_FALSE(Physics::Overlap(diamond, ball));
}

class PhysicsRayTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        // Boxes of size 1 along +z at 5 (layer 0), 10 and 15 (layer 8).
        near_ = &Make("Near", { 0, 0, 5 }).AddComponent<BoxCollider>();
        Object& middle = Make("Middle", { 0, 0, 10 });
        middle.SetLayer(8);
        middle_ = &middle.AddComponent<BoxCollider>();
        Object& far = Make("Far", { 0, 0, 15 });
        far.SetLayer(8);
        far.AddComponent<SphereCollider>();
    }

    BoxCollider* near_ = nullptr;
    BoxCollider* middle_ = nullptr;
};

TEST_F(PhysicsRayTest, NearestHitOnTheMaskedLayersWins)
{
    engine::Ray ray({ 0, 0, 0 }, { 0, 0, 1 });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near_);
    // The distance is measured to the surface, not the centre: 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    // The mask holds one bit per layer, so 1u << 8 admits layer 8 only. Near on layer 0 is passed
    // over, and Middle is hit at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, 1u << 8));
    EXPECT_EQ(hit.collider, middle_);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 9.5f);

    std::vector<std::string> order;
    for (const RaycastHit& each : Physics::RaycastAll(ray))
        order.push_back(each.collider->GetObject().Name());
    EXPECT_THAT(order, ElementsAre("Near", "Middle", "Far"));

    // A range of 4 ends before Near's face at 4.5, and no collider lies on layer 3.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::Infinity, 1u << 3));
}

TEST_F(PhysicsRayTest, RaysSkipDisabledCollidersInactiveObjectsAndOnesTheyStartIn)
{
    // A disabled collider and an inactive object are two separate ways to drop out. With both in
    // use the ray reaches Far at 15 - 0.5 = 14.5.
    near_->SetEnabled(false);
    middle_->GetObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray({ 0, 0, 0 }, { 0, 0, 1 }), hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "Far");
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    // This ray starts at the centre of Far, which does not count as a hit, and nothing lies beyond
    // it.
    EXPECT_FALSE(Physics::Raycast(engine::Ray({ 0, 0, 15 }, { 0, 0, 1 }), hit));
    EXPECT_FALSE(Physics::Raycast(engine::Ray({ 0, 0, 0 }, { 0, 0, -1 }), hit));
}

TEST_F(PhysicsRayTest, MainCameraCastsThroughScreenPoints)
{
    RaycastHit hit;
    EXPECT_FALSE(Physics::RaycastFromMainCamera({ 540, 960 }, hit));
    Object& eye = Make("Eye", { 0, 0, -10 });
    // The main camera is found by its tag, so before this object exists the same cast simply
    // returns false.
    eye.SetTag(engine::Camera::MainCameraTag);
    eye.AddComponent<engine::Camera>();
    ASSERT_TRUE(Physics::RaycastFromMainCamera({ 540, 960 }, hit));
    EXPECT_EQ(hit.collider, near_);
    EXPECT_FALSE(Physics::RaycastFromMainCamera({ 0, 0 }, hit));
}

TEST_F(PhysicsTest, DynamicBodiesFallAndTakeForcesKinematicOnesStay)
{
    Rigidbody& dynamic = Make("Dynamic", { 0, 10, 0 }).AddComponent<Rigidbody>();
    Rigidbody& kinematic = Make("Kinematic", { 0, 10, 0 }).AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    // Neither this impulse nor gravity may move a kinematic body, so its position is compared
    // exactly.
    kinematic.AddForce({ 0, 100, 0 }, engine::ForceMode::Impulse);
    Rigidbody& pushed = Make("Pushed").AddComponent<Rigidbody>();
    pushed.SetUseGravity(false);
    // An impulse changes velocity by force over mass: 4 / 2 = 2 units per second, hence about 2
    // units of travel after one second.
    pushed.SetMass(2.0f);
    pushed.AddForce({ 4, 0, 0 }, engine::ForceMode::Impulse);
    RunSeconds(1.0);
    // Under earth gravity a fall of one second covers about 4.9, leaving y near 5.1; the range
    // from 4 to 6 allows for the error of fixed steps.
    EXPECT_LT(dynamic.GetTransform().Position().y, 6.0f);
    EXPECT_GT(dynamic.GetTransform().Position().y, 4.0f);
    EXPECT_EQ(kinematic.GetTransform().Position(), glm::vec3(0, 10, 0));
    EXPECT_FLOAT_EQ(pushed.Velocity().x, 2.0f);
    EXPECT_NEAR(pushed.GetTransform().Position().x, 2.0f, 0.1f);
}

} // namespace
