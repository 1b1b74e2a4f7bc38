/*
 * Checks the frame-rate read-outs and the debugger canvas by running the fixture's engine and
 * reading the text and slider components they fill. The frame-rate tests compare captions at a
 * steady 60 frames a second and at zero frame time. The canvas tests share Canvas(), which wires a
 * hidden template row, and then draw twice under one name to see which properties follow the
 * second call and which stay from the first.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/debug/FPSDisplay.h"
#include "framework/debug/FPSText.h"
#include "framework/debug/KVDebuggerCanvas.h"
#include "framework/utility/FPSDisplay.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace frameworktest {
namespace {

class FrameRateTest : public FrameworkFixture { };

TEST_F(FrameRateTest, TheUtilityDisplayShowsSixtyAtASteadySixtyWithAndWithoutTheMedian)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Fps");
    auto& text = object.AddComponent<engine::Text>();
    auto& display = object.AddComponent<KV::Utility::FPSDisplay>();
    RunSeconds(0.6);
    // 1000 / 60 = 16.67 ms, shown as 16.7 with one decimal, while the rate keeps two.
    EXPECT_EQ(text.GetText(), "60.00 FPS (16.7 ms)");

    display.showMedian = true;
    display.ResetMedianAndAverage();
    RunSeconds(60.0);
    // 1/60 s has no exact float form, so a rate worked back from a frame time may miss 60
    // slightly.
    EXPECT_NEAR(display.FPSMedian(), 60.0f, 0.01f);
    EXPECT_EQ(text.GetText(), "60.00 FPS (16.7 ms)");
}

TEST_F(FrameRateTest, AFrameOfNoTimeNeitherDividesByZeroNorShowsInfinity)
{
    // One divided by a frame time of zero would be infinite; both numbers have to read zero
    // instead.
    EXPECT_EQ(KV::Utility::FPSDisplay::Caption(0.0f), "0.00 FPS (0.0 ms)");
    engine::Object& object = Engine().GetScenes().CreateObject("Fps");
    auto& text = object.AddComponent<engine::Text>();
    auto& counter = object.AddComponent<KV::FPSText>();
    counter.fpsText = &text;
    auto& label = object.AddComponent<KV::FPSDisplay>();
    EXPECT_EQ(label.LabelText(), "0.0 ms (0 fps)");
    // At a time scale of 0 the five frames carry no game time, and the counter must leave its text
    // empty.
    Engine().GetClock().SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_EQ(text.GetText(), "");
    Engine().GetClock().SetTimeScale(1.0f);
    RunSeconds(5.0);
    // The ceiling of a smoothed rate that settles on 60 from either side.
    EXPECT_NEAR(std::stoi(text.GetText()), 60, 1);
    EXPECT_EQ(label.LabelText(), "16.7 ms (60 fps)");
}

class DebuggerCanvasTest : public FrameworkFixture {
protected:
    // Builds a canvas whose progress template is a child row with a slider and a title text on a
    // child of its own. The row is switched off so that the template stays hidden; copies made
    // from it are expected to be active.
    KV::KVDebuggerCanvas& Canvas()
    {
        engine::Object& object = Engine().GetScenes().CreateObject("Debugger");
        auto& canvas = object.AddComponent<KV::KVDebuggerCanvas>();
        engine::Object& row = Engine().GetScenes().CreateObject("Row", &object.GetTransform());
        row.SetActive(false);
        auto& progress = row.AddComponent<KV::KVDebuggerProgress>();
        progress.slider = &row.AddComponent<engine::Slider>();
        progress.title = &Engine().GetScenes().CreateObject("Title", &row.GetTransform()).AddComponent<engine::Text>();
        canvas.progressTemplate = &progress;
        return canvas;
    }
};

TEST_F(DebuggerCanvasTest, ASecondDrawUnderOneNameUpdatesTheContentButKeepsThePlace)
{
    auto& canvas = Canvas();
    canvas.DrawText(
        "Speed", { 10, 20, 200, 40 }, KV::Anchors::TopRight, "4 m/s", glm::vec4 { 1 }, 20, engine::FontStyle::Bold);
    canvas.DrawText(
        "Speed", { 99, 99, 10, 10 }, KV::Anchors::Middle, "5 m/s", glm::vec4 { 1 }, 24, engine::FontStyle::Normal);
    // Asserted rather than expected, because the next line indexes the entry.
    ASSERT_EQ(canvas.texts.size(), 1u);
    engine::Text& text = *canvas.texts[0];
    EXPECT_EQ(text.GetText(), "5 m/s");
    EXPECT_EQ(text.FontSize(), 24);
    auto* rect = text.GetObject().GetComponent<engine::RectTransform>();
    // Anchor, position and size still come from the first call, although the second passed Middle
    // and { 99, 99, 10, 10 }; the text and font size above come from the second.
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(1, 1));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(200, 40));
    EXPECT_EQ(KV::KVDebuggerCanvas::GetAnchor(static_cast<KV::Anchors>(12)).pivot, glm::vec2(0, 0));
}

TEST_F(DebuggerCanvasTest, ProgressRowsAreCopiesOfTheTemplateAndUnknownNamesAreReported)
{
    support::ConsoleCapture console(Engine().GetConsole());
    auto& canvas = Canvas();
    canvas.DrawProgress("Stamina", { 0, 0, 300, 30 }, KV::Anchors::BottomLeft, 3, 10, false);
    ASSERT_EQ(canvas.progressBars.size(), 1u);
    KV::KVDebuggerProgress& row = *canvas.progressBars[0];
    // If the row were the template itself, drawing would change the object that later rows are
    // copied from.
    EXPECT_NE(&row, canvas.progressTemplate.Get());
    EXPECT_TRUE(row.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(row.slider->MaxValue(), 10.0f);
    EXPECT_FLOAT_EQ(row.slider->Value(), 3.0f);
    // The last argument of DrawProgress was false, so the title is off; the call below passes true
    // and expects it filled.
    EXPECT_FALSE(row.title->GetObject().ActiveSelf());
    // `row` still refers to the bar of the first call, so a second draw that made a new bar would
    // fail the title check.
    canvas.DrawProgress("Stamina", { 0, 0, 300, 30 }, KV::Anchors::BottomLeft, 4, 10, true);
    EXPECT_EQ(row.title->GetText(), "Stamina :");

    canvas.RemoveText("Never");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Info, "'Never' text not founded!"));
    canvas.RemoveProgress("Stamina");
    EXPECT_TRUE(canvas.progressBars.empty());
    // Removing the name again must report it as unknown, which shows that the first removal
    // dropped the name along with the bar.
    canvas.RemoveProgress("Stamina");
    EXPECT_TRUE(console.Contains(engine::LogLevel::Info, "'Stamina' progress not founded!"));
}

} // namespace
} // namespace frameworktest
