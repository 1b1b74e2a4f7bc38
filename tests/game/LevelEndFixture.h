#pragma once

#include <memory>
#include <string>

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "framework/panels/UIManager.h"
#include "tests/framework/support/ScriptedAdsProvider.h"
#include "tests/game/GameFixture.h"

namespace gametest {

// The test hub with the ads glue on a scripted ads SDK, and the level interface loaded.
class LevelEndFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ads = std::make_shared<KV::ScriptedAdsProvider>();
        KV::PelloraAdsManager::UseProvider(ads);
        LoadScenes();
    }

    // Closes the game and starts it again on the same saved data and the same ads SDK.
    void RestartGame()
    {
        Restart(); // tears this fixture down on the way
        KV::PelloraAdsManager::UseProvider(ads);
        LoadScenes();
    }

    void LoadScenes()
    {
        auto hub = Engine().GetScenes().LoadSceneAsync("Hub");
        ASSERT_TRUE(RunUntil([&] { return hub.IsDone(); }));
        KV::MainManager& manager = KV::MainManager::Instance();
        manager.pelloraAdsManager = &Engine().GetScenes().CreateObject("Ads").AddComponent<KV::PelloraAdsManager>();
        manager.Initialize();
        auto hud = Engine().GetScenes().LoadSceneAsync("Hud");
        ASSERT_TRUE(RunUntil([&] { return hud.IsDone(); }));
    }

    void TearDown() override
    {
        KV::PelloraAdsManager::UseProvider(nullptr);
        GameFixture::TearDown();
    }

    // A panel of type T with its canvas group, in the interface's canvas.
    template<class T> T& Panel(const std::string& name)
    {
        engine::Object& object = Engine().GetScenes().CreateObject(name);
        object.AddComponent<engine::CanvasGroup>();
        return object.AddComponent<T>();
    }

    KV::UIManager& UI() { return *Engine().GetScenes().FindFirst<KV::UIManager>(true); }
    float Balance() { return KV::MainManager::Instance().CurrencyManager().Balance(0); }
    void Raise(EventTypes type, KV::Managers::Events::EventArgs* args = nullptr)
    {
        KV::MainManager::Instance().EventManager().InvokeEvent(type, args);
    }

    std::shared_ptr<KV::ScriptedAdsProvider> ads;
};

} // namespace gametest
