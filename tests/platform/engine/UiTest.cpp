/*
 * Checks the engine's UI parts by building small object trees under a full-screen canvas, sending
 * pointer input and reading back rectangles, click counts and recorded events. Touches go through
 * static PointerInput calls, and the tests run a frame before they look at the outcome. TapButton
 * takes a hierarchy path instead of a point, and its result is read at once without a frame.
 * Positions are pixels on a screen of 1000 by 2000. Clamping, slider limits and gradients are
 * checked by direct calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/input/PointerInput.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Image;
using engine::Object;
using engine::PointerEvent;
using engine::PointerInput;
using engine::RectTransform;
using ::testing::ElementsAre;

// Records the pointer events it handles.
class TouchPad : public engine::Behaviour,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(const PointerEvent& e) override { seen.push_back("down " + Where(e.position)); }
    // Logs the step since the last pointer position rather than the position, so moving from
    // 500,1000 to 530,1040 gives "drag 30,40".
    void OnDrag(const PointerEvent& e) override { seen.push_back("drag " + Where(e.delta)); }
    void OnPointerUp(const PointerEvent& e) override { seen.push_back("up " + Where(e.position)); }

private:
    static std::string Where(glm::vec2 p)
    {
        // The casts drop fractions, since std::to_string on a float would add six decimals to each
        // expected string.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// Gives each test a fixed screen size and a canvas that covers it, so expected rectangles can be
// worked out by hand.
class UiTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        engine::Screen::SetSize(1000, 2000);
        canvas_ = &Engine().GetScenes().CreateObject("Canvas");
        RectTransform& box = canvas_->AddComponent<RectTransform>();
        // Anchors on opposite corners with a zero size delta make the canvas span the whole
        // screen, from 0,0 to 1000,2000.
        box.SetAnchorMin({ 0, 0 });
        box.SetAnchorMax({ 1, 1 });
        box.SetSizeDelta({ 0, 0 });
    }

    // A box centred at `center` (pixels), `size` big, under `parent` (the canvas by default).
    Object& Widget(const std::string& name, glm::vec2 center, glm::vec2 size, Object* parent = nullptr)
    {
        // New objects go behind their existing siblings in the child order, and later siblings lie
        // on top, so the order of Widget calls decides who gets a touch.
        Object& object = Engine().GetScenes().CreateObject(name, &(parent ? *parent : *canvas_).GetTransform());
        RectTransform& box = object.AddComponent<RectTransform>();
        box.SetAnchorMin({ 0, 0 });
        box.SetAnchorMax({ 0, 0 });
        // Both anchors sit on the parent's minimum corner, so that corner is subtracted to turn a
        // screen point into an offset. A child at 500,500 in a 400 by 400 panel centred there gets
        // 500 - 300 = 200 on each axis. A parent passed in must already have a RectTransform.
        box.SetAnchoredPosition(
            center - (parent ? parent->GetComponent<RectTransform>()->ScreenRect().Min() : glm::vec2(0.0f)));
        box.SetSizeDelta(size);
        // The image is what catches raycasts; tests that want a box to let touches through switch
        // its raycast target off.
        object.AddComponent<Image>();
        return object;
    }

    Object* canvas_ = nullptr;
};

TEST_F(UiTest, RectTransformLaysOutFromAnchorsPivotAndOffsets)
{
    Object& panel = Engine().GetScenes().CreateObject("Panel", &canvas_->GetTransform());
    RectTransform& box = panel.AddComponent<RectTransform>();
    // The anchors span the full width at half height, so horizontal sizes are relative to 1000 and
    // vertical ones are absolute. The width is 1000 - 100 = 900, and the pivot lies at x 500 and y
    // 1000 + 50 = 1050. With the pivot at the top centre, the box starts at 500 - 450 = 50 and
    // 1050 - 300 = 750.
    box.SetAnchorMin({ 0, 0.5f });
    box.SetAnchorMax({ 1, 0.5f });
    box.SetPivot({ 0.5f, 1.0f });
    box.SetSizeDelta({ -100, 300 });
    box.SetAnchoredPosition({ 0, 50 });
    EXPECT_EQ(box.ScreenRect(), (engine::Rect { 50, 750, 900, 300 }));
    EXPECT_EQ(box.LocalRect(), (engine::Rect { -450, -300, 900, 300 }));

    // Moving the minimum offset keeps the opposite corner at 950,1050. The new minimum is 0 + 20
    // and 1000 - 200 = 800, which leaves a size of 930 by 250.
    box.SetOffsetMin({ 20, -200 });
    EXPECT_EQ(box.ScreenRect(), (engine::Rect { 20, 800, 930, 250 }));
    // The size delta holds the difference from the anchor span, so a width of 400 across 1000 is
    // stored as -600.
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(box.LocalRect().width, 400);
    EXPECT_FLOAT_EQ(box.SizeDelta().x, -600);

    // Placed by a screen point, the pivot lands on it whatever the anchors.
    for (glm::vec2 pivot : { glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.25f) }) {
        box.SetPivot(pivot);
        box.SetScreenPosition({ 300, 1200 });
        engine::Rect placed = box.ScreenRect();
        EXPECT_FLOAT_EQ(placed.x + placed.width * pivot.x, 300);
        EXPECT_FLOAT_EQ(placed.y + placed.height * pivot.y, 1200);
        EXPECT_FLOAT_EQ(placed.width, 400) << "placing does not resize";
    }
}

TEST_F(UiTest, TapReachesOnlyTheTopmostRaycastTarget)
{
    Button& below = Widget("Below", { 500, 500 }, { 400, 400 }).AddComponent<Button>();
    Button& above = Widget("Above", { 500, 500 }, { 100, 100 }).AddComponent<Button>();
    int belowClicks = 0;
    int aboveClicks = 0;
    // The delegates capture the counters by reference, so the counters must outlive any frame that
    // can raise a click.
    below.Clicked() += base::Delegate<void()>::From([&] { ++belowClicks; });
    above.Clicked() += base::Delegate<void()>::From([&] { ++aboveClicks; });

    PointerInput::Tap({ 500, 500 });
    RunFrames(1);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);

    // This point lies inside the large button, which covers 300 to 700, but outside the small one,
    // which covers 450 to 550.
    PointerInput::Tap({ 650, 650 });
    RunFrames(1);
    EXPECT_EQ(belowClicks, 1);

    // A later sibling that takes no raycasts lets the touch through.
    Object& overlay = Widget("Overlay", { 500, 500 }, { 1000, 1000 });
    overlay.GetComponent<Image>()->SetRaycastTarget(false);
    PointerInput::Tap({ 500, 500 });
    RunFrames(1);
    EXPECT_EQ(aboveClicks, 2);
}

TEST_F(UiTest, PressDragAndReleaseFollowThePressedHandlerUpTheHierarchy)
{
    Object& pad = Widget("Pad", { 500, 1000 }, { 1000, 2000 });
    TouchPad& handler = pad.AddComponent<TouchPad>();
    // The knob is topmost under the press but has no pointer handler, so the event has to climb to
    // its parent.
    Widget("Knob", { 500, 1000 }, { 100, 100 }, &pad); // a plain image inside the pad
    // Press and drag share one frame, and both must be delivered in order while WentDown still
    // reports the press.
    PointerInput::Press({ 500, 1000 });
    PointerInput::Drag({ 530, 1040 });
    RunFrames(1);
    EXPECT_TRUE(PointerInput::WentDown());
    EXPECT_TRUE(PointerInput::IsHeld());
    // Off the pad's box the drag and release still go to it.
    PointerInput::Drag({ 1500, 1040 });
    // The release repeats the position of the last drag, so it adds an "up" entry and no further
    // drag.
    PointerInput::Release({ 1500, 1040 });
    RunFrames(1);
    EXPECT_TRUE(PointerInput::WentUp());
    EXPECT_FALSE(PointerInput::IsHeld());
    EXPECT_THAT(handler.seen, ElementsAre("down 500,1000", "drag 30,40", "drag 970,0", "up 1500,1040"));
    // WentUp holds for a single frame, so one more frame without input clears it.
    RunFrames(1);
    EXPECT_FALSE(PointerInput::WentUp());
}

TEST_F(UiTest, ReleaseAwayFromThePressedButtonDoesNotClick)
{
    Button& button = Widget("Ok", { 500, 500 }, { 100, 100 }).AddComponent<Button>();
    int clicks = 0;
    button.Clicked() += base::Delegate<void()>::From([&] { ++clicks; });
    PointerInput::Press({ 500, 500 });
    // The release point is outside the button's box of 450 to 550; a click needs both press and
    // release on the button.
    PointerInput::Release({ 900, 900 });
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, CanvasGroupsGateTouchesAndInteraction)
{
    Object& panel = Widget("Panel", { 500, 500 }, { 400, 400 });
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // With its own image out of the way, the panel affects touches only through its group and its
    // child button.
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Button& button = Widget("Ok", { 500, 500 }, { 100, 100 }, &panel).AddComponent<Button>();
    Button& backdrop = Widget("Backdrop", { 500, 500 }, { 1000, 1000 }).AddComponent<Button>();
    // The backdrop was created last and would cover the panel, so the panel is moved to index 1,
    // behind it in child order.
    panel.GetTransform().SetSiblingIndex(1); // the panel above the backdrop
    int clicks = 0;
    int backdropClicks = 0;
    button.Clicked() += base::Delegate<void()>::From([&] { ++clicks; });
    backdrop.Clicked() += base::Delegate<void()>::From([&] { ++backdropClicks; });

    // Not interactable: the button still takes the touch, but does nothing.
    group.SetInteractable(false);
    // The backdrop count must stay at zero too: a button that is not interactable still shields
    // what lies below it.
    PointerInput::Tap({ 500, 500 });
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backdropClicks, 0);
    EXPECT_FALSE(PointerInput::TapButton("/Canvas/Panel/Ok"));

    // Not blocking raycasts: the touch falls through to what lies below.
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    PointerInput::Tap({ 500, 500 });
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backdropClicks, 1);

    // A disabled group has no say.
    group.SetInteractable(false);
    // Both flags are now off, so a click can only get through if the disabled component is ignored
    // altogether.
    group.SetEnabled(false);
    EXPECT_TRUE(PointerInput::TapButton("/Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TapButtonByPathRunsSceneActionsThenListenersAndReportsMissingOnes)
{
    Button& button = Widget("Ok", { 500, 500 }, { 100, 100 }).AddComponent<Button>();
    Object& target = Engine().GetScenes().CreateObject("Target");
    std::vector<std::string> order;
    // The listener logs the target's active state at the time it runs. The scene action switches
    // the target off, so "0" proves the action came first; the reverse order would log "1".
    button.Clicked() +=
        base::Delegate<void()>::From([&] { order.push_back("listener:" + std::to_string(target.ActiveSelf())); });
    ASSERT_TRUE(button.OnClickActions().Add(target, "SetActive", engine::ActionArg { false, {} }));
    EXPECT_TRUE(PointerInput::TapButton("/Canvas/Ok"));
    EXPECT_THAT(order, ElementsAre("listener:0"));

    EXPECT_FALSE(PointerInput::TapButton("/Canvas/Missing"));
    // A path that matches nothing returns false and also leaves a warning naming that path.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "/Canvas/Missing"));
    button.SetInteractable(false);
    EXPECT_FALSE(PointerInput::TapButton("/Canvas/Ok"));
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(UiTest, ValuesAreClamped)
{
    CanvasGroup& group = canvas_->AddComponent<CanvasGroup>();
    Image& image = *Widget("Bar", { 0, 0 }, { 1, 1 }).GetComponent<Image>();
    // Each pair holds the value given and the value expected back: one above the range, one below
    // it and one inside it that must pass unchanged.
    for (auto [given, kept] : { std::pair { 1.5f, 1.0f }, { -0.2f, 0.0f }, { 0.25f, 0.25f } }) {
        group.SetAlpha(given);
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(group.Alpha(), kept);
        EXPECT_FLOAT_EQ(image.FillAmount(), kept);
    }
}

TEST_F(UiTest, SliderKeepsItsValueInRangeAndTogglesFlipOnClick)
{
    engine::Slider& slider = canvas_->AddComponent<engine::Slider>();
    std::vector<float> changes;
    slider.ValueChanged() += base::Delegate<void(float)>::From([&](float v) { changes.push_back(v); });
    // The limit is raised first so that 12 is cut to 10. The second SetValue(12) ends at 10 again
    // and raises nothing, while lowering the limit to 4 pulls the value down and does notify,
    // hence 10 and then 4.
    slider.SetMaxValue(10);
    slider.SetValue(12);
    slider.SetValue(12);
    slider.SetMaxValue(4);
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    EXPECT_THAT(changes, ElementsAre(10.0f, 4.0f));

    engine::Toggle& toggle = Widget("Switch", { 100, 100 }, { 50, 50 }).AddComponent<engine::Toggle>();
    std::vector<bool> values;
    toggle.ValueChanged() += base::Delegate<void(bool)>::From([&](bool on) { values.push_back(on); });
    // The toggle starts on, so the tap reports false. Setting it back without notifying must add
    // no second entry.
    PointerInput::Tap({ 100, 100 });
    RunFrames(1);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_THAT(values, ElementsAre(false));
}

TEST(GradientTest, BlendsColourAndAlphaKeysApartAndHoldsInFixedMode)
{
    // Colour keys and alpha keys are separate lists, each key being a value followed by its time.
    // At 0.25 red is 1 - 0.25 = 0.75, while alpha falls from 1 to 0.5 and gives 1 - 0.25 * 0.5 =
    // 0.875.
    engine::Gradient redToGreen({ { { 1, 0, 0 }, 0.0f }, { { 0, 1, 0 }, 1.0f } }, { { 1.0f, 0.0f }, { 0.5f, 1.0f } });
    glm::vec4 quarter = redToGreen.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.75f);
    EXPECT_FLOAT_EQ(quarter.g, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, 0.875f);
    // Times past the last key hold that key's value instead of extrapolating.
    EXPECT_EQ(redToGreen.Evaluate(2.0f), glm::vec4(0, 1, 0, 0.5f));

    // The keys are given out of time order on purpose. In fixed mode a time takes the colour of
    // the next key, so 0.2 gives the red key at 0.5 and 0.7 the blue key at 1. With no alpha keys
    // the result is opaque.
    engine::Gradient steps({ { { 0, 0, 1 }, 1.0f }, { { 1, 0, 0 }, 0.5f } }, {}, engine::GradientMode::Fixed);
    EXPECT_EQ(steps.Evaluate(0.2f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(steps.Evaluate(0.7f), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(engine::Gradient().Evaluate(0.5f), glm::vec4(1.0f));
}

} // namespace
