/*
 * Checks how KV::PoolingManager fills its queues, hands objects out, grows when a queue is empty
 * and takes objects back on deactivation, level finish and level restart. Each test describes its
 * pools with Entry, which registers a prefab, and passes them to Pools, which builds the manager
 * and starts a hub around it. The tests then compare object identity, parent, active state and
 * queue length.
 */
#include <gtest/gtest.h>

#include "framework/events/EventRunner.h"
#include "framework/pools/PoolElement.h"
#include "framework/pools/PoolingManager.h"
#include "platform/engine/scenes/ContentJsonReader.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::PoolID;
using KV::Managers::Events::EventRunner;

// The name is pasted into the JSON as it is, so it must hold no quotes or backslashes.
engine::ContentDocument Template(const std::string& name, bool goBackOnDisable = false)
{
    return engine::ContentJsonReader::Parse(R"({"name": ")" + name +
        R"(", "components": [{"type": "PoolElement", "goBackOnDisable": )" + (goBackOnDisable ? "true" : "false") +
        "}]}")
        .value();
}

// A manager-scene pool: entry k fills PoolID k.
class PoolingTest : public FrameworkFixture {
protected:
    KV::PoolingManager& Pools(std::vector<KV::PoolObject> entries)
    {
        auto& data = static_cast<KV::ScriptablePooling&>(
            Engine().GetAssets().Add("TestPools", std::make_unique<KV::ScriptablePooling>()));
        data.poolObjects = std::move(entries);
        engine::Object& manager = Engine().GetScenes().CreateObject("Pools");
        engine::Object& parent = Engine().GetScenes().CreateObject("Pool", &manager.GetTransform());
        auto& pools = manager.AddComponent<KV::PoolingManager>();
        pools.poolingData = &data;
        pools.poolParent = &parent.GetTransform();
        // The manager must have its data and parent before this call, because Hub runs the lambda
        // and then initializes the hub. When Pools returns, the queues are already filled.
        Hub(KV::ControllerType::None, [&](KV::MainManager& hub) { hub.poolingManager = &pools; });
        return pools;
    }

    // Two flags are kept apart here: `goBack` belongs to the pool entry, while `templateFlag` is
    // written into the prefab's own PoolElement.
    KV::PoolObject Entry(const std::string& name, int count, bool goBack, bool templateFlag = false)
    {
        Engine().GetAssets().AddPrefab(name, Template(name, templateFlag));
        return { Engine().GetAssets().GetPrefab(name), name, count, goBack };
    }
};

TEST_F(PoolingTest, HandsOutPremadeObjectsOldestFirstThenGrowsAndTakesAllBack)
{
    auto& pools = Pools({ Entry("Currency", 2, true) });
    ASSERT_EQ(pools.QueuedCount(PoolID::Currency), 2u);
    engine::Transform& parent = *pools.PoolParent();
    // Noted before anything is handed out, so the test can tell later which premade object came
    // first.
    engine::Object& first = parent.GetChild(0).GetObject();
    engine::Object& second = parent.GetChild(1).GetObject();

    engine::Object* a = pools.GetObjectById(PoolID::Currency, glm::vec3(1, 2, 3));
    engine::Object* b = pools.GetObjectById(PoolID::Currency);
    // Both premade objects are out by now, so this one has to be newly made.
    engine::Object* c = pools.GetObjectById(PoolID::Currency);
    EXPECT_EQ(a, &first);
    EXPECT_EQ(b, &second);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->GetTransform().Parent(), &parent);
    EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf() && c->ActiveSelf());
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 0u);

    for (engine::Object* object : { a, b, c })
        object->SetActive(false);
    // Three rather than the initial two: the object made on demand joins the queue like the
    // premade ones.
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 3u);
}

TEST_F(PoolingTest, APoolBeyondTheEntriesGrowsFromTheEntryOfItsName)
{
    // Both entries make no objects in advance, so whatever comes out was made on request. The
    // VehiclePlayer entry stands at index 1 while its pool lies beyond the entries, which leaves
    // its name as the way to find it.
    auto& pools = Pools({ Entry("Currency", 0, false), Entry("VehiclePlayer", 0, true) });
    engine::Object* vehicle = pools.GetObjectById(PoolID::VehiclePlayer);
    ASSERT_NE(vehicle, nullptr);
    // rfind from position 0 tests for a prefix, so the copy may have something added to its name.
    EXPECT_EQ(vehicle->Name().rfind("VehiclePlayer", 0), 0u);
    EXPECT_EQ(vehicle->GetComponent<KV::PoolElement>()->PoolId(), PoolID::VehiclePlayer);

    // With no entry of that name the request gives null and logs an error instead of throwing.
    EXPECT_EQ(pools.GetObjectById(PoolID::RvPanel), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no pool entry bears its name"));
}

// A template that arrives with its return flag set must not be queued by the filling itself.
TEST_F(PoolingTest, FillingQueuesEachCopyOnceEvenWhenTheTemplateReturnsByItself)
{
    auto& pools = Pools({ Entry("Currency", 2, true, /*templateFlag*/ true) });
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 2u);
    engine::Object* a = pools.GetObjectById(PoolID::Currency);
    engine::Object* b = pools.GetObjectById(PoolID::Currency);
    // Only two copies were queued, so the third must be new. A copy queued twice would come out
    // again here as `a` or `b`.
    engine::Object* c = pools.GetObjectById(PoolID::Currency);
    EXPECT_NE(a, b);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolingTest, ADestroyedQueuedObjectIsSkipped)
{
    auto& pools = Pools({ Entry("Currency", 2, true) });
    // Both are looked up before the destruction, while the children are still at 0 and 1.
    engine::Object& first = pools.PoolParent()->GetChild(0).GetObject();
    engine::Object& second = pools.PoolParent()->GetChild(1).GetObject();
    engine::Destroy(first);
    RunFrames(1);
    // The destroyed object was the oldest in the queue; the pool passes over it to the next one
    // and neither returns null nor makes a new object.
    EXPECT_EQ(pools.GetObjectById(PoolID::Currency), &second);
}

TEST_F(PoolingTest, LevelFinishBringsEveryElementBackUnderThePoolInactiveAndQueuedOnce)
{
    auto& pools = Pools({ Entry("Currency", 2, true), Entry("CurrencyDropElement", 1, false) });
    engine::Object& level = Engine().GetScenes().CreateObject("Level");
    engine::Object* coin = pools.GetObjectById(PoolID::Currency);
    engine::Object* kept = pools.GetObjectById(PoolID::Currency);
    engine::Object* stranded = pools.GetObjectById(PoolID::CurrencyDropElement);
    // Moving the same object repeatedly must not bring it back more than once, which the count of
    // 2 below verifies.
    for (int i = 0; i < 3; ++i)
        coin->GetTransform().SetParent(&level.GetTransform());
    kept->GetTransform().SetParent(&level.GetTransform());
    kept->SetActive(false); // back in its queue while under the level

    EventRunner::LevelFinish();

    // The three differ on purpose: `coin` is active under the level, `kept` is already queued but
    // under the level, and `stranded` is active and was never moved.
    for (engine::Object* object : { coin, kept, stranded }) {
        EXPECT_EQ(object->GetTransform().Parent(), pools.PoolParent()) << object->Name();
        EXPECT_FALSE(object->ActiveSelf()) << object->Name();
    }
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 2u);
    // This entry has no return flag, so its element goes back under the pool and is switched off
    // without being queued.
    EXPECT_EQ(pools.QueuedCount(PoolID::CurrencyDropElement), 0u);

    // Nothing was recorded by the moves back: a second reset moves nothing.
    coin = pools.GetObjectById(PoolID::Currency);
    // Taking `coin` left one object in the queue, so a count of 2 means that it came back exactly
    // once.
    EventRunner::LevelRestart();
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 2u);
}

TEST_F(PoolingTest, DeactivationDuringQuitDoesNotQueue)
{
    auto& pools = Pools({ Entry("Currency", 1, true) });
    engine::Object* coin = pools.GetObjectById(PoolID::Currency);
    Engine().Quit();
    coin->SetActive(false);
    // The entry has its return flag set, so without the quit this deactivation would make the
    // count 1.
    EXPECT_EQ(pools.QueuedCount(PoolID::Currency), 0u);
}

// Scenes torn down with their pools (a level unloaded after the manager, an engine shut down
// without quitting) leave out elements that have nowhere to go back to.
TEST_F(PoolingTest, AnElementOutWhenItsPoolIsGoneIsDisabledQuietly)
{
    auto& pools = Pools({ Entry("Currency", 1, true) });
    engine::Object* coin = pools.GetObjectById(PoolID::Currency);
    // Takes the coin out from under the pool's parent, so that it is still there to be switched
    // off once the manager's object is destroyed.
    coin->GetTransform().SetParent(nullptr, true);
    engine::Destroy(pools.GetObject());
    RunFrames(1);
    coin->SetActive(false);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace frameworktest
