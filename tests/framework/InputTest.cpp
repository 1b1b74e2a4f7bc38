/*
 * Drives the joystick and the swerve control with simulated pointer input and checks what arrives
 * on the bus. Area() starts the hub, binds `heard` to hold start, hold finish and the stationary
 * channel, and puts the control on a full-screen object; Stick() adds the joystick's graphics on
 * top of that. A pointer event passes through the control to the bus and ends up as a name and a
 * vector in `heard`. Tests that use PointerInput run a frame before they read the results.
 */
#include <gtest/gtest.h>

#include "framework/events/EventRunner.h"
#include "framework/input/Joystick.h"
#include "framework/input/SwerveInput.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/ui/Screen.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;
using KV::Managers::Events::Vector3Args;

// What the bus and the stationary channel received, copied during the call.
struct HeardHolds {
    // Both lists grow together in Note(), so one index in either means the same call: samples[1]
    // belongs to events[1].
    std::vector<std::string> events;
    std::vector<glm::vec3> samples;

    void Start(EventArgs* args) { Note("start", args); }
    void Finish(EventArgs* args) { Note("finish", args); }
    void Sample(EventArgs* args) { Note("drag", args); }
    void Note(const char* what, EventArgs* args)
    {
        events.push_back(what);
        // The cast is unchecked, so these callbacks fit only channels that send a Vector3Args, and
        // the record must not be null.
        samples.push_back(static_cast<Vector3Args*>(args)->ToVector());
    }
};

// A full-screen input area of 1000 x 500 pixels on a screen of the same size, so area units
// are pixels.
class InputTest : public FrameworkFixture {
protected:
    template<class Control> Control& Area()
    {
        engine::Screen::SetSize(1000, 500);
        // The hub has to be up before its bus can take the registrations below.
        Hub();
        auto& bus = KV::MainManager::Instance().EventManager();
        bus.Register(EventTypes::OnHoldStart, BusCallback::Bind<&HeardHolds::Start>(&heard), false);
        bus.Register(EventTypes::OnHoldFinish, BusCallback::Bind<&HeardHolds::Finish>(&heard), false);
        bus.RegisterOnStationary(BusCallback::Bind<&HeardHolds::Sample>(&heard), false);
        engine::Object& object = Engine().GetScenes().CreateObject("InputArea");
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with a size delta of zero stretch the area over the whole
        // screen.
        rect.SetAnchorMin({ 0, 0 });
        rect.SetAnchorMax({ 1, 1 });
        rect.SetSizeDelta({ 0, 0 });
        object.AddComponent<engine::Image>();
        return object.AddComponent<Control>();
    }

    KV::Joystick& Stick(bool moveable, bool showGraphics, bool animated)
    {
        auto& stick = Area<KV::Joystick>();
        engine::Object& base = Engine().GetScenes().CreateObject("Background", &stick.GetTransform());
        engine::Object& knob = Engine().GetScenes().CreateObject("Knob", &base.GetTransform());
        stick.background = &base.AddComponent<engine::CanvasGroup>();
        stick.handler = &knob.GetTransform();
        stick.moveable = moveable;
        stick.showGraphics = showGraphics;
        stick.animated = animated;
        // Runs after the parts and flags are set, since it acts on them: with showGraphics off,
        // the background is expected at alpha 0 before the first press.
        stick.Initialize();
        stick.SetInput(true);
        return stick;
    }

    // The bus callbacks point at this member. Restart() renews the engine but not the fixture, so
    // a test that restarts has to clear it.
    HeardHolds heard;
};

TEST_F(InputTest, JoystickClampsTheKnobToItsRangeAndNormalisesTheOutput)
{
    // The knob's range is 75 pixels. A drag of 150 stops the knob at 75 and gives 75 / 75 = 1; a
    // moveable stick also shifts its centre by the excess, 400 + (150 - 75) = 475. A drag of 30
    // stays in range, gives 30 / 75 = 0.4 and leaves the centre at 400.
    struct Case {
        float drag;
        bool moveable;
        glm::vec2 knob;
        glm::vec2 output;
        float centreX;
    } cases[] = {
        { 150, false, { 75, 0 }, { 1, 0 }, 400 },
        { 150, true, { 75, 0 }, { 1, 0 }, 475 },
        { 30, true, { 30, 0 }, { 0.4f, 0 }, 400 },
    };
    for (const Case& c : cases) {
        Restart();
        heard = {};
        KV::Joystick& stick = Stick(c.moveable, true, false);
        engine::PointerInput::Press({ 400, 250 });
        engine::PointerInput::Drag({ 400 + c.drag, 250 });
        RunFrames(1);
        EXPECT_EQ(glm::vec2(stick.handler->LocalPosition()), c.knob) << c.drag;
        EXPECT_NEAR(stick.inputData.x, c.output.x, 1e-5f) << c.drag;
        EXPECT_FLOAT_EQ(stick.startPoint.x, c.centreX) << c.drag;
        ASSERT_EQ(heard.events, (std::vector<std::string> { "start", "drag" }));
        EXPECT_NEAR(heard.samples[1].x, c.output.x, 1e-5f);
    }
}

TEST_F(InputTest, AnUndrawnJoystickStillRaisesHoldStartDragAndFinish)
{
    KV::Joystick& stick = Stick(false, false, false);
    EXPECT_FLOAT_EQ(stick.background->Alpha(), 0.0f);
    engine::PointerInput::Press({ 100, 100 });
    engine::PointerInput::Drag({ 100, 130 });
    engine::PointerInput::Release({ 100, 130 });
    RunFrames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string> { "start", "drag", "finish" }));
    // 30 pixels up out of a range of 75 is 0.4. The release then sends a zero vector and clears
    // inputData, so no old direction remains.
    EXPECT_EQ(heard.samples[1], glm::vec3(0, 0.4f, 0));
    EXPECT_EQ(heard.samples[2], glm::vec3(0));
    EXPECT_EQ(stick.inputData, glm::vec2(0));
}

TEST_F(InputTest, AnUnanimatedJoystickShowsAndHidesAtOnce)
{
    KV::Joystick& stick = Stick(false, true, false);
    engine::Object& base = stick.background->GetObject();
    engine::PointerInput::Press({ 100, 100 });
    // With `animated` off a single frame has to be enough for the background to appear, and again
    // for it to go.
    RunFrames(1);
    EXPECT_TRUE(base.ActiveSelf());
    engine::PointerInput::Release({ 100, 100 });
    RunFrames(1);
    EXPECT_FALSE(base.ActiveSelf());
}

TEST_F(InputTest, SwerveGivesEachDragAsAShareOfTheScreenWidth)
{
    auto& swerve = Area<KV::SwerveInput>();
    swerve.sensitivity = 2.0f;
    swerve.Initialize();
    swerve.SetInput(true);
    engine::PointerInput::Press({ 100, 100 });
    engine::PointerInput::Drag({ 600, 100 });
    engine::PointerInput::Drag({ 650, 100 });
    engine::PointerInput::Release({ 650, 100 });
    RunFrames(1);
    ASSERT_EQ(heard.events, (std::vector<std::string> { "start", "drag", "drag", "finish" }));
    // 500 of 1000 pixels is 0.5, times the sensitivity of 2 gives 1.0. The next drag is measured
    // from the previous point, not from the press: 50 / 1000 * 2 = 0.1.
    EXPECT_FLOAT_EQ(heard.samples[1].x, 1.0f);
    EXPECT_FLOAT_EQ(heard.samples[2].x, 0.1f);
    EXPECT_EQ(heard.samples[3], glm::vec3(0));
}

TEST_F(InputTest, SwerveOnAScreenWithoutWidthGivesNoOutputInsteadOfInfinities)
{
    auto& swerve = Area<KV::SwerveInput>();
    // Has to follow Area(), which sets the screen to 1000 x 500, and come before Initialize(),
    // which is expected to log the missing width.
    engine::Screen::SetSize(0, 0);
    swerve.Initialize();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "wide"));
    engine::PointerEvent event;
    // The handlers are called directly, so the test does not depend on a pointer hitting an area
    // without size.
    swerve.OnPointerDown(event);
    event.position = { 300, 0 };
    swerve.OnDrag(event);
    // 300 pixels over a width of 0 would be infinite; the sample has to be a plain zero vector.
    EXPECT_EQ(heard.samples.back(), glm::vec3(0));
}

} // namespace
} // namespace frameworktest
