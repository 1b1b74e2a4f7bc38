/*
 * Runs KV::SafeArea on a 1080 x 1920 screen and compares the anchors it leaves on its panel with
 * hand-worked fractions of that screen. Each table row sets a safe area, builds a fresh panel and
 * runs one frame before the anchors are read. The screen is set up before the component is added,
 * so it cannot pick up the previous row's area.
 */
#include <gtest/gtest.h>

#include "framework/panels/SafeArea.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

class SafeAreaTest : public FrameworkFixture { };

TEST_F(SafeAreaTest, TheTopAnchorFollowsTheSafeAreaAndMovesByTheOffsetOnlyBelowACutOut)
{
    // The top edge is y + height: the last row gives 100 + 1776 = 1876, 44 px below the top, so
    // the -30 offset applies and the anchor is 1846 / 1920.
    const struct {
        const char* name;
        engine::Rect safeArea;
        glm::vec2 anchorMax;
    } cases[] = {
        { "whole screen", { 0, 0, 1080, 1920 }, { 1.0f, 1.0f } },
        { "8 px below the top: no cut-out", { 0, 0, 1080, 1912 }, { 1.0f, 1912.0f / 1920.0f } },
        { "44 px below the top: a cut-out", { 0, 0, 1080, 1876 }, { 1.0f, (1876.0f - 30.0f) / 1920.0f } },
        { "rounded corners at the sides", { 40, 100, 1000, 1776 }, { 1040.0f / 1080.0f, (1876.0f - 30.0f) / 1920.0f } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea(c.safeArea);
        engine::Object& panel = Engine().GetScenes().CreateObject(c.name);
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({ 0.1f, 0.2f });
        panel.AddComponent<KV::SafeArea>().offset = -30.0f;
        RunFrames(1);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, c.anchorMax.x);
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, c.anchorMax.y);
        EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.1f, 0.2f)) << "the lower-left anchor is left as it was";
    }
}

} // namespace
} // namespace frameworktest
