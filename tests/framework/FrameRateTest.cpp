#include <string>

#include <gtest/gtest.h>

#include "framework/debug/FPSDisplay.h"
#include "framework/debug/FPSText.h"
#include "framework/utility/FPSDisplay.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

class FrameRateTest : public FrameworkFixture { };

TEST_F(FrameRateTest, TheUtilityDisplayShowsSixtyAtASteadySixtyWithAndWithoutTheMedian)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Fps");
    auto& text = object.AddComponent<engine::Text>();
    auto& display = object.AddComponent<KV::Utility::FPSDisplay>();
    RunSeconds(0.6);
    EXPECT_EQ(text.GetText(), "60.00 FPS (16.7 ms)");

    display.showMedian = true;
    display.ResetMedianAndAverage();
    RunSeconds(60.0);
    EXPECT_NEAR(display.FPSMedian(), 60.0f, 0.01f);
    EXPECT_EQ(text.GetText(), "60.00 FPS (16.7 ms)");
}

TEST_F(FrameRateTest, AFrameOfNoTimeNeitherDividesByZeroNorShowsInfinity)
{
    EXPECT_EQ(KV::Utility::FPSDisplay::Caption(0.0f), "0.00 FPS (0.0 ms)");
    engine::Object& object = Engine().GetScenes().CreateObject("Fps");
    auto& text = object.AddComponent<engine::Text>();
    auto& counter = object.AddComponent<KV::FPSText>();
    counter.fpsText = &text;
    auto& label = object.AddComponent<KV::FPSDisplay>();
    EXPECT_EQ(label.LabelText(), "0.0 ms (0 fps)");
    Engine().GetClock().SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_EQ(text.GetText(), "");
    Engine().GetClock().SetTimeScale(1.0f);
    RunSeconds(5.0);
    // The ceiling of a smoothed rate that settles on 60 from either side.
    EXPECT_NEAR(std::stoi(text.GetText()), 60, 1);
    EXPECT_EQ(label.LabelText(), "16.7 ms (60 fps)");
}

} // namespace
} // namespace frameworktest
