/*
 * Checks that the trigger enter and exit streams report the colliders that come and go, with and
 * without a tag filter. The fixture makes one trigger box, Body adds tagged boxes near it, and
 * frames are run after each move so that physics can notice it. Both subscribers write to one log,
 * so it also shows the order.
 */
#include "platform/rx/TriggerStreams.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TriggerStreamsTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        rx::Install(Engine());
        trigger = &engine::Scenes().CreateObject("Trigger").AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
    }

    engine::Object& Body(const char* name, const char* tag, glm::vec3 position)
    {
        engine::Object& object = engine::Scenes().CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        // Kinematic bodies are not moved by gravity or contacts, so an exit comes from the test's
        // own SetPosition.
        object.AddComponent<engine::Rigidbody>().SetKinematic(true);
        return object;
    }

    engine::BoxCollider* trigger = nullptr;
};

TEST_F(TriggerStreamsTest, EnterAndExitStreamsKeepOnlyTheFilteredColliders)
{
    std::string log;
    rx::OnTriggerEnter(*trigger).Where(rx::HasTag("Plant")).Subscribe([&](engine::Collider* other) {
        log += "+" + other->GetObject().Name();
    });
    // There is no filter here: the stone is missing from the exits because it stays put.
    rx::OnTriggerExit(*trigger).Subscribe([&](engine::Collider* other) { log += "-" + other->GetObject().Name(); });
    engine::Object& plant = Body("Plant", "Plant", { 0, 0, 0 });
    Body("Stone", "Untagged", { 0, 0, 0.2f });
    RunFrames(2);
    plant.GetTransform().SetPosition({ 10, 0, 0 });
    RunFrames(2);
    EXPECT_EQ(log, "+Plant-Plant");
}

} // namespace
