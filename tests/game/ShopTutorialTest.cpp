/*
 * Checks that the shop tutorial fades in, fades out when closed, and stays away once its saved key
 * is set. Make builds a tutorial with its own panel, hand and mask, so two of them in one test
 * share just the saved preferences.
 */
#include <gtest/gtest.h>

#include "game/effects/ShopTutorial.h"
#include "platform/engine/loop/Engine.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class ShopTutorialTest : public GameFixture {
protected:
    ShopTutorial& Make()
    {
        auto& scenes = Engine().GetScenes();
        engine::Object& root = scenes.CreateObject("Shop");
        auto& tutorial = root.AddComponent<ShopTutorial>();
        tutorial.panel = &scenes.CreateObject("Dim", &root.GetTransform()).AddComponent<engine::Image>();
        tutorial.handTutorial = &scenes.CreateObject("Hand", &root.GetTransform()).AddComponent<engine::Image>();
        tutorial.maskObject = &scenes.CreateObject("Mask", &root.GetTransform());
        tutorial.panelMaxAlpha = 0.6f;
        // Short fades, so a wait of 0.3 seconds covers either one.
        tutorial.fadeInDuration = tutorial.fadeOutDuration = 0.2f;
        return tutorial;
    }
};

TEST_F(ShopTutorialTest, ShowsUntilClosedOnceThenNeverAgain)
{
    ShopTutorial& first = Make();
    // Closed before Initialize: no key may be written, or the tutorial would never be seen.
    first.TryCloseTutorial();
    EXPECT_FALSE(Engine().GetPreferences().HasKey("ShopTutorial")) << "closing what never opened does nothing";
    first.Initialize();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(first.panel->Color().a, 0.6f);
    EXPECT_FLOAT_EQ(first.handTutorial->Color().a, 1.0f);
    first.TryCloseTutorial();
    EXPECT_TRUE(first.maskObject->ActiveSelf()) << "closed once faded out";
    RunSeconds(0.3);
    EXPECT_FALSE(first.maskObject->ActiveSelf());
    EXPECT_FLOAT_EQ(first.handTutorial->Color().a, 0.0f);
    EXPECT_EQ(SavedInt("ShopTutorial"), 1);

    ShopTutorial& later = Make();
    // The key saved by the first tutorial keeps this one hidden.
    later.Initialize();
    EXPECT_FALSE(later.isShowed);
    EXPECT_FALSE(later.panel->GetObject().ActiveSelf());
}

} // namespace
} // namespace gametest
