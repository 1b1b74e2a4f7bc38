#include <set>

#include <gtest/gtest.h>

#include "framework/boot/MainManager.h"
#include "framework/pools/PoolElement.h"
#include "framework/pools/PoolingManager.h"
#include "game/vehicles/IronPlacer.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using KV::PoolID;

// A house of two floors, each with a wall step and an iron step: the driving character, its
// vehicle and the vehicle's stacked bars are pooled objects inside pooled objects, switched off
// together when a step ends and handed out again by the next steps.
class PoolReuseTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        LoadHub();
        LoadLevel("TwoIronHouse");
    }

    KV::PoolingManager& Pools() { return KV::MainManager::Instance().PoolingManager(); }

    // Everything the running step holds: the character, its vehicle and what the vehicle carries.
    std::set<engine::Object*> InUse()
    {
        std::set<engine::Object*> used;
        engine::Object& driver = Driver().GetObject();
        for (KV::PoolElement* element : driver.GetComponentsInChildren<KV::PoolElement>())
            used.insert(&element->GetObject());
        return used;
    }

    // Takes every idle object of `pool` out: none may be one in use, none may come twice.
    void ExpectIdleQueueOf(PoolID pool, const std::set<engine::Object*>& used)
    {
        size_t idle = Pools().QueuedCount(pool);
        std::set<engine::Object*> handedOut;
        for (size_t i = 0; i < idle; ++i) {
            engine::Object* object = Pools().GetObjectById(pool);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(used.count(object), 0u) << object->Name() << " is handed out while in use";
            EXPECT_TRUE(handedOut.insert(object).second) << object->Name() << " is handed out twice";
        }
        for (engine::Object* object : handedOut)
            object->SetActive(false);
    }

    void ExpectEachBarOnce()
    {
        auto* placer = Driver().GetComponentInChildren<Game::IronPlacer>();
        ASSERT_NE(placer, nullptr);
        std::set<engine::Object*> bars;
        for (const auto& bar : placer->stacks)
            EXPECT_TRUE(bars.insert(bar.Get()).second) << "a bar stacked twice";
        EXPECT_EQ(bars.size(), 2u);
    }
};

TEST_F(PoolReuseTest, NoPooledObjectWaitsInItsQueueWhileInUseAndEachBarIsStackedOnce)
{
    const PoolID pools[] = { PoolID::VehiclePlayer, PoolID::WallBuilder, PoolID::IronPlacer, PoolID::IronBarStack };
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        RunFrames(2);
        if (step % 2 == 1) ExpectEachBarOnce();
        std::set<engine::Object*> used = InUse();
        for (PoolID pool : pools)
            ExpectIdleQueueOf(pool, used);
        Construction().CompleteCurrentStep();
    }
    EXPECT_EQ(BusLines("OnFinishConstrucktion").size(), 1u);
}

} // namespace
} // namespace gametest
