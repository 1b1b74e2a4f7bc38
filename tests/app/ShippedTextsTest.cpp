/*
 * Starts an engine and the kit on the shipped content once for each language and compares an
 * upgrade's name and a tip with the expected texts. The language is set before the game is
 * installed and the kit is prepared, so both start with it. Each round resets the kit's facade at
 * its beginning and end, which keeps one language's texts out of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KitStart.h"
#include "base/TemporaryFolder.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "framework/widgets/Localizer.h"
#include "game/GameInstall.h"
#include "kit/core/container/Core.h"
#include "platform/engine/loop/Engine.h"
#include "tests/support/ShippedContent.h"

namespace {

// The shipped content and configuration, read in each configured language.
TEST(ShippedTextsTest, UpgradeNamesAndTipsComeInTheDeviceLanguage)
{
    struct Case {
        std::string language;
        std::string speed;
        std::string tip;
    };
    // The Arabic here is in plain letters in reading order, unlike the shaped display forms that a
    // session prints for its steps.
    const std::vector<Case> cases = {
        { "English", "Speed", "Hold the screen to keep the machines working." },
        { "ChineseSimplified", "速度", "按住屏幕，让机器持续工作。" },
        { "Arabic", "السرعة", "المس الشاشة باستمرار لتبقى الآلات تعمل." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Tavelund::Core::ResetFacade();
        base::TemporaryFolder data;
        engine::EngineOptions options;
        options.contentDir = support::ShippedContent();
        options.paths.dataPath = options.contentDir;
        options.paths.persistentDataPath = data.Path();
        options.paths.temporaryCachePath = data.Path() / "cache";
        engine::Engine engine(options);
        engine.GetApplication().SetSystemLanguage(c.language);
        Game::InstallGame(engine);
        auto javaSide = app::PrepareKit(true);
        Tavelund::Core::Touch();
        ASSERT_TRUE(Tavelund::Core::Localization());

        EXPECT_EQ(engine.GetAssets().Get<KV::UpgradeItemData>("Speed")->LocalizedName(), c.speed);
        EXPECT_EQ(KV::Localizer::Text("tip_hold"), c.tip);
        // A key without a text comes back as itself.
        EXPECT_EQ(KV::Localizer::Text("no_such_text"), "no_such_text");

        // Lets the consent screens the kit opened at start be answered, as a run would.
        for (int frame = 0; frame < 30; ++frame) {
            // Pending Java calls are delivered before the frame, so that frame can already act on
            // them.
            javaSide.DeliverPendingOnJavaThread();
            engine.RunFrame();
        }
        engine.Quit();
        Tavelund::Core::ShutDown(true);
        Tavelund::Core::ResetFacade();
    }
}

} // namespace
